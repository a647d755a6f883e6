/*
 * Assembles the arena's creatures from a catalogue model or, when none can be had, from a plain
 * shark mesh. Dress fits out the player and the plain models directly; catalogue bots get their
 * parts through hooks that InstallBotParts places in AnimPreFabsList before the bot is requested.
 * Both bot routes add a controller and then a BotShark, and GetBotObject writes the name and level
 * last. The visual has to be the root's first child, because DressBody finds it by position.
 */
#include "src/modes/arena/brawl/CreatureFactory.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/shared/BotShark.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace Tidebrawl {

namespace {
engine::Color BotColor(int model) {
  // Hues spread round the wheel, so every bot model reads differently.
  const float h = static_cast<float>(model) / BrawlTuning::kBotModelCount * 6.0f;
  // x climbs from 0 to 1 over an even sector and falls back over the odd one, so neighbouring
  // sectors meet without a jump in colour.
  const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
  const float c = 0.75f, m = 0.2f;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0:
      r = c, g = x * c;
      break;
    case 1:
      r = x * c, g = c;
      break;
    case 2:
      g = c, b = x * c;
      break;
    case 3:
      g = x * c, b = c;
      break;
    case 4:
      r = x * c, b = c;
      break;
    default:
      r = c, b = x * c;
      break;
  }
  return {r + m, g + m, b + m, 1};
}
}  // namespace

// The mesh sits one level below the visual because DressBody enlarges the visual's children. The
// Animator is added before Dress, whose last step, Swim, looks for it.
engine::GameObject& CreatureFactory::Model(const std::string& name, engine::Transform* parent,
                                           engine::Color color, const std::string& tag) {
  engine::GameObject& root = engine::GameObject::Create(name, parent);
  engine::GameObject& visual = engine::GameObject::Create("Visual", &root.transform());
  engine::GameObject& mesh = engine::GameObject::Create("Mesh", &visual.transform());
  mesh.AddComponent<engine::MeshView>("Shark", color);
  root.AddComponent<engine::Animator>();
  return Dress(root, name, tag);
}

// Scales the parts inside the visual and leaves the visual's own scale alone, so growth can be
// applied there separately. Run it once per model: a second call would make the parts sixteen
// times their size and add another collider and hull. A root with no children skips the scaling.
void CreatureFactory::DressBody(engine::GameObject& root, const std::string& tag) {
  root.setTag(tag);
  // The creature models are a unit long; the arena's creatures are four times that.
  if (root.transform().childCount() > 0)
    for (engine::Transform* part : root.transform().GetChild(0)->children())
      part->setLocalScale(part->localScale() * kModelScale);
  auto& body = root.AddComponent<engine::SphereCollider>();
  body.setRadius(kBodyRadius);
  body.setIsTrigger(true);
  engine::GameObject& hull = engine::GameObject::Create("Hull", &root.transform());
  // Every tag but "PlayerShark" gives a hull tagged "Bot". The player is built as "Untagged", so
  // its hull starts as a bot's until GameManager::CreatePlayer tags it again.
  hull.setTag(tag == "PlayerShark" ? tag : "Bot");
  hull.setLayer(kHullLayer);
  // The hull's radius is 2.0 against the trigger's 2.5, so the trigger reaches half a unit further
  // out than the solid hull.
  hull.AddComponent<engine::SphereCollider>().setRadius(kBodyRadius * 0.8f);
}

// The label hangs from the given parent, not from the visual, so a change to the visual's scale
// does not resize it. InstallBotParts hands this same function to the model factory.
engine::GameObject& CreatureFactory::MakeLabel(engine::Transform* parent) {
  engine::GameObject& label = engine::GameObject::Create("Label", parent);
  label.transform().setLocalPosition({0, 5, 0});
  label.AddComponent<PlayerCanvas>();
  return label;
}

void CreatureFactory::Swim(engine::GameObject& root) {
  // The arena's creatures never stop swimming.
  if (auto* anim = root.GetComponent<engine::Animator>()) anim->SetBool("Move", true);
}

engine::GameObject& CreatureFactory::Dress(engine::GameObject& root, const std::string& name,
                                           const std::string& tag) {
  root.setName(name);
  DressBody(root, tag);
  auto& rb = root.AddComponent<engine::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  rb.setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
  MakeLabel(&root.transform());
  Swim(root);
  return root;
}

// Each hook is assigned, not appended, so calling this before every bot is harmless. The hooks
// have to be in place before AnimPreFabsList::GetBotObject runs.
void CreatureFactory::InstallBotParts(AnimPreFabsList& models) {
  // The shared creature model factory builds the bots; the arena gives it their body, their label
  // and their controller.
  models.botBody = [](engine::GameObject& bot) { DressBody(bot, "Bot"); };
  models.playerCanvas = &CreatureFactory::MakeLabel;
  models.onBotBuilt = [](engine::GameObject& bot, engine::GameObject* canvas, int productId,
                         engine::Color indicator) {
    Swim(bot);
    auto& controller = bot.AddComponent<PlayerController>();
    controller.playerType = PlayerController::PlayerType::Bot;
    controller.productID = productId;
    // Without a canvas the bot still gets its controller and BotShark, and only the label settings
    // are passed over.
    if (auto* label = canvas ? canvas->GetComponent<PlayerCanvas>() : nullptr) {
      label->isBotCanvas = true;
      label->indicatorColor = indicator;
      controller.PlayerName = label->nameText;
    }
    // The type and product id are set before AssignValues here and in the plain route of
    // GetBotObject; keep that order in both.
    controller.AssignValues();
    bot.AddComponent<BotShark>();
  };
}

// Neither route adds a PlayerController or the player's tag; GameManager::CreatePlayer does both.
engine::GameObject& CreatureFactory::GetRunningAnimObject() {
  if (engine::GameObject* model = AnimPreFabsList::Ensure().GetRunningAnimObject(false)) {
    // The selected creature's model, as the home shows it, not on the home's stand.
    model->transform().SetParent(nullptr, false);
    return Dress(*model, "Player", "Untagged");
  }
  return Model("Player", nullptr, engine::Color::FromRGBA8(120, 135, 160, 255), "Untagged");
}

// A model number outside the catalogue, or a catalogue request that returns null, ends in the
// plain route. With ten catalogue models, number 9 is a catalogue bot, while number 10 becomes a
// plain one with product id 2810.
engine::GameObject& CreatureFactory::GetBotObject(int ageLevel, engine::Transform* parent,
                                                  int model, const std::string& name) {
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  models.EnsureTemplates();
  const bool fromCatalogue = model >= 0 && model < static_cast<int>(models.animPrefabs.size());
  engine::GameObject* root = nullptr;
  if (fromCatalogue) {
    InstallBotParts(models);
    root = models.GetBotObject(ageLevel, parent, model);
  }
  if (root) {
    root->setName("Bot" + std::to_string(model));
  } else {
    // No catalogue to draw from: a plain model of its own colour.
    const engine::Color indicator = BotColor(model);
    root = &Model("Bot" + std::to_string(model), parent, indicator, "Bot");
    root->SetActive(false);
    auto& controller = root->AddComponent<PlayerController>();
    controller.playerType = PlayerController::PlayerType::Bot;
    controller.productID = kPlainBotProductId + model;
    controller.AssignValues();
    root->AddComponent<BotShark>();
    // The root has just been switched off, so the search has to include inactive objects to find
    // the label.
    if (auto* canvas = root->GetComponentInChildren<PlayerCanvas>(true)) {
      canvas->isBotCanvas = true;
      canvas->indicatorColor = indicator;
    }
  }
  // Done after both routes, so the given name replaces the one the build hook copied from the
  // label. The controller's copy is the one GameManager ranks by, and the label's is set to match.
  if (auto* controller = root->GetComponent<PlayerController>()) {
    controller->PlayerName = name;
    controller->level = ageLevel;
  }
  if (auto* canvas = root->GetComponentInChildren<PlayerCanvas>(true)) canvas->nameText = name;
  return *root;
}

// The templates are ensured before counting, as GetBotObject does before its range check, so the
// numbers from 0 to one below this count suit both.
int CreatureFactory::BotModelCount() {
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  models.EnsureTemplates();
  // Without a catalogue the plain models stand in.
  return models.animPrefabs.empty() ? BrawlTuning::kBotModelCount
                                    : static_cast<int>(models.animPrefabs.size());
}

// The colour, offset and scale apply only to the burst; a template effect keeps its own look.
// Either way the caller gets an inactive object and has to switch it on.
engine::Handle<engine::GameObject> CreatureFactory::MakeEffect(const std::string& name,
                                                               engine::Transform* parent,
                                                               engine::Color color) {
  // The creature model factory's effect template of that name ("NPCKillFx" ...), else a burst.
  if (const auto* made = AnimPreFabsList::Ensure().EffectTemplate(name + "Prefab"); made && *made) {
    engine::GameObject& fx = (*made)(parent);
    fx.SetActive(false);
    return fx.handle<engine::GameObject>();
  }
  engine::GameObject& fx = engine::GameObject::Create(name, parent);
  fx.transform().setLocalPosition({0, 1.5f, 0});
  fx.transform().setLocalScale({1.2f, 1.2f, 1.2f});
  fx.AddComponent<engine::MeshView>("Burst", color).followsPose = false;
  fx.SetActive(false);
  return fx.handle<engine::GameObject>();
}

}  // namespace Tidebrawl
