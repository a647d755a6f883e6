/*
 * Checks the factory that turns a creature's id and age into a model, and with it the rules for
 * kind, colour, size and texture. The run has one factory, reached through Ensure; models are
 * asked for by product id, bots by their index in animPrefabs, where an entry's name is the id in
 * digits. Bots pass through hooks for label, body and a final callback, which have to be set
 * before the bot is asked for. Colour checks compare the model, the bot and the factory's own
 * answer, which must agree.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatureMeshes.h"
#include "engine/render/MeshView.h"
#include "engine/render/NullRenderer.h"
#include "src/core/AppDelegate.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/models/CreatureLook.h"
#include "src/shell/models/CreatureSkin.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class ModelsTest : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }
  // Asked for on each use and not kept, because a restarted run has a factory of its own on which
  // hooks have to be set again.
  static AnimPreFabsList& Factory() { return AnimPreFabsList::Ensure(); }
  static std::string TextureOf(engine::GameObject& model) {
    return model.GetComponent<CreatureSkin>()->mainTexture();
  }
  // The age scale sits on the model's first child, not on its root. It is read from x alone.
  static float BodyScale(engine::GameObject& model) {
    return model.transform().GetChild(0)->localScale().x;
  }
};

// Every creature of the shipped catalogues, at every age stage, is a drawn model of its own: the
// mesh of its kind, in its own colour tinted for the age.
TEST_F(ModelsTest, EveryShippedCreatureAndAgeResolvesToItsModel) {
  // Tuples, because a set needs an ordering; creatures with the same colour fall together and
  // lower the count.
  std::set<std::tuple<float, float, float>> colours;
  std::set<std::string> kinds;
  for (const char* file : {"scores-A.sqlite", "scores-B.sqlite"}) {
    SQLite::Database db((testsupport::AssetsDir() / file).string());
    SQLite::Statement rows(db, "SELECT productid, product_name FROM product_info");
    int count = 0;
    while (rows.executeStep()) {
      const int id = rows.getColumn(0).getInt();
      const std::string kind = CreatureLook::ShapeFor(rows.getColumn(1).getString());
      ASSERT_TRUE(engine::CreatureMeshes::Known(kind)) << id << " " << kind;
      kinds.insert(kind);
      ++count;
      // One age from each texture stage: 1 takes the texture ending in a, 4 the one in b and 7 the
      // one in c.
      for (int age : {1, 4, 7}) {
        engine::GameObject& model = Factory().GetAnimObject(id, age, false, nullptr);
        EXPECT_EQ(model.name(), std::to_string(id));
        EXPECT_EQ(TextureOf(model), AnimPreFabsList::TexturePath(id, age));
        EXPECT_FLOAT_EQ(BodyScale(model), AnimPreFabsList::AgeScale(age));
        auto* mesh = model.GetComponentInChildren<engine::MeshView>();
        ASSERT_NE(mesh, nullptr) << id;
        EXPECT_EQ(mesh->shape(), kind) << id;
        // The same mesh object, not an equal one: models of a kind share it and differ by colour
        // and scale.
        EXPECT_EQ(mesh->mesh(), engine::Mesh::Shared(kind)) << id;
        const engine::Color own = Factory().AgeColorOf(id, age);
        EXPECT_EQ(std::tie(mesh->color.r, mesh->color.g, mesh->color.b),
                  std::tie(own.r, own.g, own.b))
            << id;
        // Age tints the colour, so collecting at all three ages would count one creature several
        // times.
        if (age == 4) colours.insert({mesh->color.r, mesh->color.g, mesh->color.b});
        // Models are dropped as soon as they are checked; otherwise three for each row of both
        // catalogues would pile up in the scene.
        engine::GameObject::Destroy(model);
      }
    }
    // An empty or short table would pass the loop without checking much, so the number of rows is
    // checked too.
    EXPECT_GT(count, 40) << file;
  }
  EXPECT_GT(colours.size(), 40u);  // a colour per creature
  EXPECT_GE(kinds.size(), 15u);    // sharks, whales, rays, squids, turtles ...
  Step();
}

// Names often hold more than one telling word, and the right one has to win. "Angel Shark" is a
// FlatShark despite its second word, "Whale Shark" is a Shark and not a Whale, and "Moray Eel"
// must not become a Ray for the letters inside "Moray". A name with no known word, or an empty
// one, gives Fish.
TEST_F(ModelsTest, CreatureNamesGiveTheirKind) {
  const std::pair<const char*, const char*> table[] = {
      {"Blue Shark", "Shark"},
      {"Megalodon Shark", "Shark"},
      {"Whale Shark", "Shark"},
      {"Arctic Helicoprion", "Shark"},
      {"Hammerhead", "Hammerhead"},
      {"Wobbegong", "FlatShark"},
      {"Angel Shark", "FlatShark"},
      {"Orca", "Orca"},
      {"Mega Whale", "Whale"},
      {"Leviathan", "Whale"},
      {"Manta Ray", "Ray"},
      {"Moray Eel", "Eel"},
      {"Swordfish", "Billfish"},
      {"Anglerfish", "Anglerfish"},
      {"Giant Squid", "Squid"},
      {"Kraken", "Squid"},
      {"Octopus", "Octopus"},
      {"Sea Turtle", "Turtle"},
      {"Ammonite", "Ammonite"},
      {"Dark Elasmosaurus", "Plesiosaur"},
      {"Plesiosaurus", "Plesiosaur"},
      {"Mosasaurus", "Mosasaur"},
      {"Sarcosuchus", "Mosasaur"},
      {"Tiger Dolichorhynchops", "Mosasaur"},
      {"Doryaspis", "ArmouredFish"},
      {"Dunkleosteus", "ArmouredFish"},
      {"Lionfish", "Fish"},
      {"Barracuda", "Fish"},
      {"", "Fish"},
  };
  for (auto [name, kind] : table) EXPECT_EQ(CreatureLook::ShapeFor(name), kind) << name;
}

// The colour of a creature comes from its template only: the model, a bot of it and any screen
// asking ColorOf get the same colour.
TEST_F(ModelsTest, OneColourPerCreatureEverywhere) {
  // The next line reads animPrefabs by index, so the templates have to be filled first.
  Factory().EnsureTemplates();
  const int id = std::stoi(Factory().animPrefabs[3].name);
  const engine::Color own = Factory().ColorOf(id);
  engine::GameObject& model = Factory().GetAnimObject(id, 4, false, nullptr);
  const engine::Color base = model.GetComponent<CreatureSkin>()->baseColor;
  EXPECT_EQ(std::tie(base.r, base.g, base.b), std::tie(own.r, own.g, own.b));
  // Index 3 is the entry whose id was read above, so this bot is the same creature, at age 1.
  engine::GameObject* bot = Factory().GetBotObject(1, nullptr, 3);
  ASSERT_NE(bot, nullptr);
  // The bot is at age 1, so it is compared with the colour tinted for that age and not with the
  // plain one.
  const engine::Color young = Factory().AgeColorOf(id, 1);
  // The bot comes inactive, and without the true the search would pass over inactive objects.
  const engine::Color botColour = bot->GetComponentInChildren<engine::MeshView>(true)->color;
  EXPECT_EQ(std::tie(botColour.r, botColour.g, botColour.b), std::tie(young.r, young.g, young.b));
  // An id without a template takes the colour of the starting creature, 2808.
  const engine::Color start = Factory().ColorOf(2808), missing = Factory().ColorOf(99999);
  EXPECT_EQ(std::tie(start.r, start.g, start.b), std::tie(missing.r, missing.g, missing.b));
  // A blue shark is blue.
  EXPECT_GT(start.b, start.r + 0.3f);
}

TEST_F(ModelsTest, AgeScaleAndTexturePaths) {
  // Only ages 1, 4 and 7 have a scale of their own; the ages between them, and 0 and 8 outside the
  // range, give 1.
  const std::pair<int, float> table[] = {{1, 0.75f}, {2, 1.0f},  {3, 1.0f}, {4, 0.9f}, {5, 1.0f},
                                         {6, 1.0f},  {7, 1.05f}, {0, 1.0f}, {8, 1.0f}};
  for (auto [age, scale] : table) EXPECT_FLOAT_EQ(AnimPreFabsList::AgeScale(age), scale) << age;
  EXPECT_EQ(AnimPreFabsList::TexturePath(2808, 7), "Animal/2808/2808c");
  EXPECT_EQ(AnimPreFabsList::TexturePath(2808, 1), "Animal/2808/2808a");
  // The prefab path ends in b even at age 7, where the texture path ends in c.
  EXPECT_EQ(AnimPreFabsList::GetAnimPrefabsPath(2808, 7), "2808b");
}

// The model is named after the creature it really is, not after the id asked for, and keeps the
// requested age: age 4 gives texture b of 2808. The starting creature is also the first template.
TEST_F(ModelsTest, MissingIdFallsBackToTheStartingCreature) {
  EXPECT_EQ(Factory().GetProductId(99999), 2808);
  engine::GameObject& model = Factory().GetAnimObject(99999, 4, false, nullptr);
  EXPECT_EQ(model.name(), "2808");
  EXPECT_EQ(TextureOf(model), "Animal/2808/2808b");
  EXPECT_EQ(Factory().animPrefabs.front().name, "2808");
}

TEST_F(ModelsTest, FactoryIsOnePerRunAndSurvivesSceneLoads) {
  AnimPreFabsList* first = &Factory();
  // A second factory in the same run must not take over; the Step gives it a frame in which it
  // could.
  engine::GameObject::Create("Second").AddComponent<AnimPreFabsList>();
  Step();
  EXPECT_EQ(AnimPreFabsList::Instance(), first);
  engine::Process::Current().scenes().LoadScene("Bench");
  Step(2);
  // Comparing pointers shows that the same factory came through the scene load and was not
  // replaced by a new one.
  EXPECT_EQ(AnimPreFabsList::Instance(), first);
}

TEST_F(ModelsTest, BotIsAnInactiveTaggedKinematicModel) {
  int builtId = 0;
  engine::GameObject* builtCanvas = nullptr;
  engine::Color builtColour;
  // With a single colour in the list the random draw can give only green, so the check of the
  // green channel below is certain.
  Factory().indicatorColors = {engine::Color::green()};
  Factory().playerCanvas = [](engine::Transform* parent) -> engine::GameObject& {
    return engine::GameObject::Create("BotLabel", parent);
  };
  Factory().onBotBuilt = [&](engine::GameObject&, engine::GameObject* canvas, int id,
                             engine::Color indicator) {
    builtId = id;
    builtCanvas = canvas;
    builtColour = indicator;
  };
  // The arguments are age, parent and index: 4 is the age, and 1 picks the second entry of
  // animPrefabs.
  engine::GameObject* bot = Factory().GetBotObject(4, nullptr, 1);
  ASSERT_NE(bot, nullptr);
  EXPECT_FALSE(bot->activeSelf());
  EXPECT_EQ(bot->tag(), "Bot");
  EXPECT_EQ(builtId, std::stoi(Factory().animPrefabs[1].name));
  // The label is made under the model's first child and handed to the arena with the colour.
  ASSERT_NE(builtCanvas, nullptr);
  EXPECT_EQ(builtCanvas->transform().parent(), bot->transform().GetChild(0));
  EXPECT_EQ(builtColour.g, 1.0f);
  auto* body = bot->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(body->useGravity());
  int triggers = 0;
  // The true takes in inactive objects; the bot itself is inactive, so without it no collider
  // would be found.
  for (auto* collider : bot->GetComponentsInChildren<engine::Collider>(true)) {
    // The tag tells the two uses apart: the trigger is where the bot eats, the solid colliders are
    // its body. Exactly one trigger is expected.
    EXPECT_EQ(collider->gameObject().tag(), collider->isTrigger() ? "BotEatCollider" : "Bot");
    triggers += collider->isTrigger();
  }
  EXPECT_EQ(triggers, 1);
  // An index past the end gives null, unlike an unknown id, which falls back to the starting
  // creature.
  EXPECT_EQ(Factory().GetBotObject(4, nullptr, 999), nullptr);

  // The arena's own body replaces the factory's: a trigger on the model itself leaves the model a
  // "Bot", a trigger below it is where it eats.
  Factory().botBody = [](engine::GameObject& b) {
    b.AddComponent<engine::SphereCollider>().setIsTrigger(true);
    engine::GameObject& jaw = engine::GameObject::Create("Jaw", &b.transform());
    jaw.AddComponent<engine::SphereCollider>().setIsTrigger(true);
  };
  engine::GameObject* armed = Factory().GetBotObject(4, nullptr, 2);
  ASSERT_NE(armed, nullptr);
  EXPECT_EQ(armed->tag(), "Bot");
  EXPECT_EQ(armed->transform().Find("Jaw")->gameObject().tag(), "BotEatCollider");
  // The factory's own mouth is not added once the arena brings a body, so the bot does not eat in
  // two places.
  EXPECT_EQ(armed->transform().GetChild(0)->Find("Mouth"), nullptr);
}

// The bots' indicator colours come from a source of their own, seeded by the run's seed: a seeded
// run draws the same colours every time.
TEST_F(ModelsTest, ASeededRunDrawsTheSameIndicatorColours) {
  // The callback writes into the list of the current call, so each draw sets it anew before it
  // builds a bot. Twelve draws make a match by chance unlikely.
  auto draw = [this] {
    std::vector<engine::Color> colours;
    Factory().onBotBuilt = [&](engine::GameObject&, engine::GameObject*, int,
                               engine::Color indicator) { colours.push_back(indicator); };
    for (int i = 0; i < 12; ++i) Factory().GetBotObject(4, nullptr, 1);
    return colours;
  };
  const auto first = draw();
  // Restarting sets the colour source back to the seed; in the same run the second draw would
  // carry on where the first stopped.
  engine::Process::End();
  StartRun();
  const auto second = draw();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].r, second[i].r) << i;
    EXPECT_EQ(first[i].g, second[i].g) << i;
    EXPECT_EQ(first[i].b, second[i].b) << i;
  }
}

// The effect and weapon templates are filled when the factory wakes: each makes an inactive
// object under the parent it is given.
TEST_F(ModelsTest, EffectTemplatesMakeInactiveEffects) {
  engine::GameObject& parent = engine::GameObject::Create("Creature");
  for (const char* field :
       {"DashParticleFxPrefab", "LevelUpFxPrefab", "CrownFxPrefab", "NPCKillFxPrefab",
        "NPCKillBloodFxPrefab", "PlayerDeathFxPrefab", "EnemyDeathFxPrefab", "gun1"}) {
    SCOPED_TRACE(field);
    const AnimPreFabsList::Template* made = Factory().EffectTemplate(field);
    // Two checks in one: the field name is known, and its template holds something to call.
    ASSERT_TRUE(made && *made);
    engine::GameObject& fx = (*made)(&parent.transform());
    EXPECT_FALSE(fx.activeSelf());
    EXPECT_EQ(fx.transform().parent(), &parent.transform());
  }
  // A name that is no effect or weapon field gives null, with no fallback.
  EXPECT_EQ(Factory().EffectTemplate("botPrefabs"), nullptr);
  EXPECT_EQ(Factory().appDelegate, &AppDelegate::sharedManager());
}

TEST_F(ModelsTest, ModelIsInTheRenderedWorld) {
  engine::GameObject& cam = engine::GameObject::Create("Main Camera");
  // The camera is tagged as the main one and set 6 units back along z, so that the frame has a
  // view of the model.
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -6});
  cam.AddComponent<engine::Camera>();
  Factory().GetAnimObject(2808, 4, false, nullptr);
  // Collects the frame without a window, so the test can count what would be drawn.
  engine::NullRenderer renderer;
  renderer.RenderFrame();
  EXPECT_GT(renderer.lastFrame().world.size(), 0u);
}

}  // namespace
