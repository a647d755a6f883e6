#include "src/modes/arena/brawl/CreatureFactory.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "src/modes/arena/brawl/BotShark.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace Tidebrawl {

namespace {
engine::Color BotColor(int model) {
  // Hues spread round the wheel, so every bot model reads differently.
  const float h = static_cast<float>(model) / BrawlTuning::kBotModelCount * 6.0f;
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

engine::GameObject& CreatureFactory::Model(const std::string& name, engine::Transform* parent,
                                           engine::Color color, const std::string& tag) {
  engine::GameObject& root = engine::GameObject::Create(name, parent);
  engine::GameObject& visual = engine::GameObject::Create("Visual", &root.transform());
  engine::GameObject& mesh = engine::GameObject::Create("Mesh", &visual.transform());
  mesh.AddComponent<engine::MeshView>("Shark", color);
  root.AddComponent<engine::Animator>();
  return Dress(root, name, tag);
}

engine::GameObject& CreatureFactory::Dress(engine::GameObject& root, const std::string& name,
                                           const std::string& tag) {
  root.setName(name);
  root.setTag(tag);
  // The creature models are a unit long; the arena's creatures are four times that.
  if (root.transform().childCount() > 0)
    for (engine::Transform* part : root.transform().GetChild(0)->children())
      part->setLocalScale(part->localScale() * kModelScale);
  auto& body = root.AddComponent<engine::SphereCollider>();
  body.setRadius(kBodyRadius);
  body.setIsTrigger(true);
  engine::GameObject& hull = engine::GameObject::Create("Hull", &root.transform());
  hull.setTag(tag == "PlayerShark" ? tag : "Bot");
  hull.setLayer(kHullLayer);
  hull.AddComponent<engine::SphereCollider>().setRadius(kBodyRadius * 0.8f);
  auto& rb = root.AddComponent<engine::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  rb.setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
  engine::GameObject& label = engine::GameObject::Create("Label", &root.transform());
  label.transform().setLocalPosition({0, 5, 0});
  label.AddComponent<PlayerCanvas>();
  // The arena's creatures never stop swimming.
  if (auto* anim = root.GetComponent<engine::Animator>()) anim->SetBool("Move", true);
  return root;
}

engine::GameObject& CreatureFactory::GetRunningAnimObject() {
  if (engine::GameObject* model = AnimPreFabsList::Ensure().GetRunningAnimObject(false)) {
    // The selected creature's model, as the home shows it, not on the home's stand.
    model->transform().SetParent(nullptr, false);
    return Dress(*model, "Player", "Untagged");
  }
  return Model("Player", nullptr, engine::Color::FromRGBA8(120, 135, 160, 255), "Untagged");
}

engine::GameObject& CreatureFactory::GetBotObject(int ageLevel, engine::Transform* parent,
                                                  int model, const std::string& name) {
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  models.EnsureTemplates();
  const bool fromCatalogue = model >= 0 && model < static_cast<int>(models.animPrefabs.size());
  engine::GameObject* root = nullptr;
  int productId = kPlainBotProductId + model;
  engine::Color indicator = BotColor(model);
  if (fromCatalogue) {
    const auto& prefab = models.animPrefabs[static_cast<std::size_t>(model)];
    productId = models.GetProductId(std::atoi(prefab.name.c_str()));
    root = &AnimPreFabsList::Instantiate(prefab, parent);
    models.SetPlayerTexture(*root, productId, ageLevel);
    indicator = prefab.color;
    Dress(*root, "Bot" + std::to_string(model), "Bot");
  } else {
    root = &Model("Bot" + std::to_string(model), parent, indicator, "Bot");
  }
  root->SetActive(false);
  auto& controller = root->AddComponent<PlayerController>();
  controller.playerType = PlayerController::PlayerType::Bot;
  controller.productID = productId;
  controller.PlayerName = name;
  controller.level = ageLevel;
  controller.AssignValues();
  root->AddComponent<BotShark>();
  if (auto* canvas = root->GetComponentInChildren<PlayerCanvas>(true)) {
    canvas->nameText = name;
    canvas->isBotCanvas = true;
    canvas->indicatorColor = indicator;
  }
  return *root;
}

int CreatureFactory::BotModelCount() {
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  models.EnsureTemplates();
  // Without a catalogue the plain models stand in.
  return models.animPrefabs.empty() ? BrawlTuning::kBotModelCount
                                    : static_cast<int>(models.animPrefabs.size());
}

engine::Handle<engine::GameObject> CreatureFactory::MakeEffect(const std::string& name,
                                                               engine::Transform* parent,
                                                               engine::Color color) {
  engine::GameObject& fx = engine::GameObject::Create(name, parent);
  fx.transform().setLocalPosition({0, 1.5f, 0});
  fx.transform().setLocalScale({1.2f, 1.2f, 1.2f});
  fx.AddComponent<engine::MeshView>("Burst", color).followsPose = false;
  fx.SetActive(false);
  return fx.handle<engine::GameObject>();
}

}  // namespace Tidebrawl
