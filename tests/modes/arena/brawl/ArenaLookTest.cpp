#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/core/Constants.h"
#include "src/data/products/ProductData.h"
#include "src/modes/arena/brawl/Boat.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/EnvironmentSwitch.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/NPC.h"
#include "src/modes/arena/brawl/PanicUI.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"
#include "src/modes/arena/brawl/ScreenLabel.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/models/CreatureSkin.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::GameObject;
using engine::Vector3;

constexpr int kStartingCreature = 2808;

std::string TextOf(ScreenLabel& label, const std::string& path) {
  engine::Transform* t = label.transform().Find(path);
  auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

// Over every creature its name and level are drawn on the label canvas; a bot out of the camera's
// view shows its marker at the screen's edge instead, with its level.
TEST_F(ArenaRun, LabelsShowNamesAndLevelsAndOffScreenBotsGetAnEdgeMarker) {
  ArenaSetup setup = Empty();
  setup.botCount = 2;
  StartArena(setup, 3);
  Step(2);
  ScreenLabel* you = Player().playerCanvas->screenLabel();
  ASSERT_NE(you, nullptr);
  EXPECT_EQ(you->transform().parent()->gameObject().name(), ScreenLabel::kCanvasName);
  EXPECT_TRUE(you->onScreen());
  EXPECT_TRUE(you->content->activeSelf());
  EXPECT_EQ(TextOf(*you, "Content/txtName"), "You");
  EXPECT_EQ(TextOf(*you, "Content/txtLevel"), "Lvl. 3");

  PlayerController& near = *Manager().botManager->Bots()[0];
  PlayerController& far = *Manager().botManager->Bots()[1];
  near.transform().setPosition(PlayerPos() + Vector3(4, 0, 4));
  far.transform().setPosition(PlayerPos() + Vector3(90, 0, 0));
  near.moveDirection = far.moveDirection = {0, 0, 0};
  Step(2);
  ScreenLabel* nearLabel = near.playerCanvas->screenLabel();
  ScreenLabel* farLabel = far.playerCanvas->screenLabel();
  ASSERT_TRUE(nearLabel && farLabel);
  EXPECT_TRUE(nearLabel->onScreen());
  EXPECT_EQ(TextOf(*nearLabel, "Content/txtName"), near.PlayerName);
  EXPECT_EQ(TextOf(*nearLabel, "Content/txtLevel"), "Lvl. " + std::to_string(near.level));
  EXPECT_FALSE(nearLabel->edgeMarker->activeSelf());
  EXPECT_FALSE(farLabel->onScreen());
  EXPECT_FALSE(farLabel->content->activeSelf());
  ASSERT_TRUE(farLabel->edgeMarker->activeSelf());
  EXPECT_EQ(TextOf(*farLabel, "EdgeMarker/txtLevel"), std::to_string(far.level));
  // At the right edge of the screen, inside it.
  const engine::Vector2 at = engine::RectTransform::Of(farLabel->gameObject()).anchoredPosition();
  EXPECT_NEAR(at.x, 540.0f - ScreenLabel::kEdgeMargin, 1.0f);

  // A new level shows on the next frame, on the label and on the marker.
  near.playerCanvas->UpdatePlayerUI(PlayerCanvas::LevelText(17));
  far.playerCanvas->UpdatePlayerUI(PlayerCanvas::LevelText(23));
  Step();
  EXPECT_EQ(TextOf(*nearLabel, "Content/txtLevel"), "Lvl. 17");
  EXPECT_EQ(TextOf(*farLabel, "EdgeMarker/txtLevel"), "23");

  // A dead creature's label goes with it.
  near.playerCanvas->gameObject().SetActive(false);
  Step();
  EXPECT_FALSE(nearLabel->content->activeSelf());
}

// The boat's life bar over the boat follows its health: full and white, yellow at 2, red at 1.
TEST_F(ArenaRun, TheBoatsLifeBarFollowsItsHealth) {
  StartArena(Empty(), 3);
  GameObject& boatObject = ArenaBuilder::MakeBoat(true, nullptr);
  boatObject.transform().setPosition(PlayerPos() + Vector3(0, 0, 8));
  Boat& boat = *boatObject.GetComponent<Boat>();
  boat.speed = 0;
  Step(2);
  const engine::Handle<engine::Image> barHandle = boat.boatLifeBar;
  engine::Image* bar = barHandle.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  boat.boatHealth = 2;
  Step();
  EXPECT_NEAR(bar->fillAmount(), 2.0f / 3.0f, 1e-4f);
  EXPECT_EQ(bar->color(), engine::Color::yellow());
  boat.boatHealth = 1;
  Step();
  EXPECT_EQ(bar->color(), engine::Color::red());
  boat.boatHealth = 0;
  Advance(3.5f);  // sunk and gone: its bar goes with it
  EXPECT_EQ(barHandle.get(), nullptr);
}

// The player swims as the creature chosen at home, and every bot is a catalogue creature's model
// of its own (the models of the creature model factory).
TEST_F(ArenaRun, ThePlayerIsTheChosenCreatureAndBotsAreCatalogueModels) {
  ArenaSetup setup = Empty();
  setup.botCount = 4;
  StartArena(setup, 3, 11, false);
  constexpr int kChosen = 2317;
  ASSERT_TRUE(ProductData::CreateProductInDatabase(kChosen, false, 1, ""));
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, kChosen);
  MapManager::Instance()->LoadMap(0);
  Step(2);
  AnimPreFabsList* models = AnimPreFabsList::Instance();
  ASSERT_NE(models, nullptr);
  auto* skin = Player().gameObject().GetComponent<CreatureSkin>();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->baseColor, models->GetProductPrefab(std::to_string(kChosen)).color);
  EXPECT_NE(skin->baseColor, models->GetProductPrefab(std::to_string(kStartingCreature)).color);
  std::set<int> ids;
  for (PlayerController* bot : Manager().botManager->Bots()) {
    ids.insert(bot->productID);
    EXPECT_EQ(models->GetProductPrefab(std::to_string(bot->productID)).name,
              std::to_string(bot->productID));
    EXPECT_NE(bot->gameObject().GetComponent<CreatureSkin>(), nullptr);
  }
  EXPECT_EQ(ids.size(), 4u);
}

// A scared prey's marker shows one of its three pictures, drawn once, and faces the camera while
// the prey is panicked.
TEST_F(ArenaRun, APanicMarkerShowsOneOfItsPicturesFacingTheCamera) {
  StartArena(Empty(), 3);
  std::set<int> drawn;
  for (int i = 0; i < 12; ++i) {
    GameObject& prey =
        ArenaBuilder::MakePrey(static_cast<int>(NPC::VictimType::Swimmer_Male), nullptr);
    NPC& npc = *prey.GetComponent<NPC>();
    ASSERT_TRUE(npc.PanicUI);
    auto& panic = *npc.PanicUI->GetComponent<PanicUI>();
    EXPECT_EQ(panic.shownImage(), -1);
    npc.isPanicked = true;
    npc.PanicUI->SetActive(true);
    const int shown = panic.shownImage();
    ASSERT_GE(shown, 0);
    ASSERT_LE(shown, 2);
    drawn.insert(shown);
    const engine::Handle<GameObject> images[] = {panic.image1, panic.image2, panic.image3};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(images[k]->activeSelf(), k == shown);
    npc.PanicUI->SetActive(false);
    npc.PanicUI->SetActive(true);
    EXPECT_EQ(panic.shownImage(), shown);  // drawn once
    Step();
    const Vector3 facing = npc.PanicUI->transform().forward();
    const Vector3 camera = engine::Camera::main()->transform().forward();
    EXPECT_NEAR((facing - camera).magnitude(), 0.0f, 1e-3f);
  }
  EXPECT_GT(drawn.size(), 1u);
}

// The arena shows one of its rim decorations per match; a switch with one entry always shows it,
// one with none shows nothing.
TEST_F(ArenaRun, OneEnvironmentOfTheArenaIsShownAtRandom) {
  StartArena(Empty(), 3);
  GameObject* holder = GameObject::Find("BrawlArena/UnderWaterMap/Environments");
  ASSERT_NE(holder, nullptr);
  auto& arena = *holder->GetComponent<EnvironmentSwitch>();
  ASSERT_EQ(arena.environments.size(), 3u);
  std::set<int> shown;
  for (int i = 0; i < 12; ++i) {
    arena.ShowRandomEnvironment();
    int active = 0;
    for (const auto& e : arena.environments) active += e->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(arena.environments[static_cast<std::size_t>(arena.shown())]->activeSelf());
    shown.insert(arena.shown());
  }
  EXPECT_GT(shown.size(), 1u);

  GameObject& lone = GameObject::Create("Lone", nullptr);
  auto& one = lone.AddComponent<EnvironmentSwitch>();
  GameObject& only = GameObject::Create("Only", &lone.transform());
  only.SetActive(false);
  one.environments.push_back(only.handle<GameObject>());
  one.ShowRandomEnvironment();
  EXPECT_TRUE(only.activeSelf());
  auto& none = GameObject::Create("None", nullptr).AddComponent<EnvironmentSwitch>();
  none.ShowRandomEnvironment();
  EXPECT_EQ(none.shown(), -1);
}

}  // namespace

}  // namespace Tidebrawl
