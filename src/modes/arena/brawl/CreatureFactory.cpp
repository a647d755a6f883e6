#include "src/modes/arena/brawl/CreatureFactory.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshView.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"
#include "src/modes/arena/brawl/PlayerController.h"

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
  root.setTag(tag);
  engine::GameObject& visual = engine::GameObject::Create("Visual", &root.transform());
  engine::GameObject& mesh = engine::GameObject::Create("Mesh", &visual.transform());
  mesh.transform().setLocalScale({4, 4, 4});
  mesh.AddComponent<engine::MeshView>("Shark", color);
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
  return root;
}

engine::GameObject& CreatureFactory::GetRunningAnimObject() {
  return Model("Player", nullptr, engine::Color::FromRGBA8(120, 135, 160, 255), "Untagged");
}

engine::GameObject& CreatureFactory::GetBotObject(int ageLevel, engine::Transform* parent,
                                                  int model, const std::string& name) {
  engine::GameObject& root = Model("Bot" + std::to_string(model), parent, BotColor(model), "Bot");
  root.SetActive(false);
  auto& controller = root.AddComponent<PlayerController>();
  controller.playerType = PlayerController::PlayerType::Bot;
  controller.productID = 2800 + model;
  controller.PlayerName = name;
  controller.level = ageLevel;
  controller.AssignValues();
  if (auto* canvas = root.GetComponentInChildren<PlayerCanvas>(true)) {
    canvas->nameText = name;
    canvas->isBotCanvas = true;
    canvas->indicatorColor = BotColor(model);
  }
  return root;
}

int CreatureFactory::BotModelCount() {
  return BrawlTuning::kBotModelCount;
}

engine::Handle<engine::GameObject> CreatureFactory::MakeEffect(const std::string& name,
                                                               engine::Transform* parent,
                                                               engine::Color color) {
  engine::GameObject& fx = engine::GameObject::Create(name, parent);
  fx.transform().setLocalPosition({0, 1.5f, 0});
  fx.transform().setLocalScale({1.2f, 1.2f, 1.2f});
  fx.AddComponent<engine::MeshView>("Sphere", color);
  fx.SetActive(false);
  return fx.handle<engine::GameObject>();
}

}  // namespace Tidebrawl
