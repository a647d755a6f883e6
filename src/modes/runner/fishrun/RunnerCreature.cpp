/*
 * Builds a creature as a tree: a kinematic root with the rules and steering, a tagged child with
 * the trigger, and under it a visual with five evolution models and the guns. Build makes the
 * parts from the top down and then links them through handles, so the rules and the steering find
 * the models and each other without a search by name. Hands wraps Build in one factory per shop
 * item, so no creature exists until a factory is called.
 */
#include "src/modes/runner/fishrun/RunnerCreature.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshView.h"
#include "src/modes/runner/fishrun/Collsion.h"
#include "src/modes/runner/fishrun/Gun.h"
#include "src/modes/runner/fishrun/GunManager.h"
#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/modes/runner/shared/Controller.h"

namespace Quakestride {

namespace {

using engine::Color;
using engine::GameObject;

// Mesh names in order of evolution; the position here is the model's index in EvolveModels.
constexpr std::array<const char*, RunnerCreature::kModels> kChain{"Fish", "Billfish", "Shark",
                                                                  "Hammerhead", "Mosasaur"};

// The gun set under the creature's visual, one entry per gun gate type: three guns with their
// own rate of fire, and the jetpack, which does not shoot.
void BuildGuns(engine::Transform& visual) {
  GameObject& set = GameObject::Create("GunManager", &visual);
  set.transform().setLocalPosition({0, 0.3f, 0});
  auto& manager = set.AddComponent<GunManager>();
  // One delay per shooting gun. There are four colors but three delays, and the entry without a
  // delay is the jetpack.
  constexpr std::array<float, 3> kDelays{0.6f, 0.15f, 0.3f};
  const std::array<Color, 4> colors{Color::FromRGBA8(90, 110, 90), Color::FromRGBA8(70, 70, 80),
                                    Color::FromRGBA8(230, 80, 200), Color::FromRGBA8(250, 190, 40)};
  for (std::size_t i = 0; i < colors.size(); ++i) {
    GameObject& gun = GameObject::Create("Gun" + std::to_string(i), &set.transform());
    gun.transform().setLocalPosition({1.1f, 0.9f, 0});
    GameObject& look = GameObject::Create("Mesh", &gun.transform());
    look.transform().setLocalScale({0.9f, 0.25f, 0.25f});
    look.AddComponent<engine::MeshView>("Box", colors[i]);
    // Index 3 is past the delays, so that entry gets a mesh but no Gun component.
    if (i < kDelays.size()) gun.AddComponent<Gun>()._delay = kDelays[i];
    // Every entry starts hidden, and its place in the guns list must match the gate type that
    // selects it.
    gun.SetActive(false);
    manager.guns.push_back(gun.handle<GameObject>());
  }
}

}  // namespace

Color RunnerCreature::ItemColor(int itemId) {
  // The last digit of the id picks the color: 1001 gives 1, orange, and 1011 would give the same.
  // Digits 0 and 7 to 9 share the pale default.
  switch (itemId % 10) {
    case 1:
      return Color::FromRGBA8(255, 140, 40);
    case 2:
      return Color::FromRGBA8(90, 200, 255);
    case 3:
      return Color::FromRGBA8(120, 230, 110);
    case 4:
      return Color::FromRGBA8(250, 90, 160);
    case 5:
      return Color::FromRGBA8(250, 230, 80);
    case 6:
      return Color::FromRGBA8(170, 120, 255);
    default:
      return Color::FromRGBA8(240, 240, 250);
  }
}

std::string RunnerCreature::ItemName(int itemId) {
  constexpr std::array<const char*, 7> kNames{"Ember", "Tide", "Kelp", "Coral",
                                              "Sunny", "Dusk", "Pearl"};
  // Names start at id 1001: 1003 gives index 2, "Kelp", while 1008 gives 7, past the end, and
  // becomes "Creature 1008".
  const int i = itemId - 1001;
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(i)]
                                                       : "Creature " + std::to_string(itemId);
}

GameObject& RunnerCreature::Build(int itemId, engine::Transform* parent) {
  GameObject& root = GameObject::Create("Creature" + std::to_string(itemId), parent);
  auto& body = root.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the body is moved by its transform and not by forces, yet still
  // takes part in trigger contacts.
  body.setIsKinematic(true);
  body.setUseGravity(false);
  GameObject& child = GameObject::Create("PlayerChild", &root.transform());
  child.setTag("Player");
  auto& hit = child.AddComponent<engine::SphereCollider>();
  hit.setRadius(0.6f);
  // The sphere's center is raised by 1, so with a radius of 0.6 it spans heights 0.4 to 1.6 above
  // the child's origin.
  hit.setCenter({0, 1, 0});
  hit.setIsTrigger(true);
  GameObject& visual = GameObject::Create("Visual", &child.transform());
  auto& rules = root.AddComponent<Collsion>();
  const Color color = ItemColor(itemId);
  for (int i = 0; i < kModels; ++i) {
    GameObject& model = GameObject::Create("Model" + std::to_string(i), &visual.transform());
    GameObject& mesh = GameObject::Create("Mesh", &model.transform());
    // Each stage is 0.35 larger and sits 0.15 higher than the one before: model 0 has size 1.3 at
    // height 0.6, model 4 has size 2.7 at height 1.2.
    const float size = 1.3f + 0.35f * static_cast<float>(i);
    mesh.transform().setLocalScale({size, size, size});
    mesh.transform().setLocalPosition({0, 0.6f + 0.15f * static_cast<float>(i), 0});
    // The models face the carrier's forward, which is the root's local +x.
    mesh.transform().setLocalEulerAngles({0, 90, 0});
    mesh.AddComponent<engine::MeshView>(kChain[static_cast<std::size_t>(i)], color);
    // Just the first stage is visible at the start. The models are added in chain order, so an
    // index in EvolveModels is also the evolution stage.
    model.SetActive(i == 0);
    rules.EvolveModels.push_back(model.handle<GameObject>());
  }
  // The guns hang beside the models, not inside one, so hiding a model on evolving leaves them in
  // place.
  BuildGuns(visual.transform());
  auto& steering = root.AddComponent<Controller>();
  steering._playerChild = child.transform().handle<engine::Transform>();
  steering._playerVisual = visual.transform().handle<engine::Transform>();
  // The rules were added before the steering existed, so their link to it is filled in last.
  rules.c = steering.handle<Controller>();
  return root;
}

std::vector<HandItem> RunnerCreature::Hands() {
  std::vector<HandItem> hands;
  // The factory copies the id alone, so it doesn't depend on the shop item after the loop.
  for (const ShopItemData& item : ShopDataManager::Items())
    hands.push_back({item.itemId, [id = item.itemId](engine::Transform* parent) -> GameObject& {
                       return Build(id, parent);
                     }});
  return hands;
}

}  // namespace Quakestride
