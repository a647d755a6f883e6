/*
 * Finds the weapon point once in Start, then lets two keys in Update create and destroy a gun
 * under it. gun1Instance carries the state between frames: while it refers to a gun, Equip is not
 * called.
 */
#include "src/shell/widgets/Weapon.h"

#include <spdlog/spdlog.h>

#include <functional>

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectTemplates.h"

namespace {

// Every transform of the hierarchy, the root first.
void Collect(engine::Transform& t, std::vector<engine::Transform*>& out) {
  // Adding the node before its children gives depth-first order, which decides which "WEAPON"
  // comes first.
  out.push_back(&t);
  for (engine::Transform* child : t.children()) Collect(*child, out);
}

}  // namespace

void Weapon::Start() {
  std::vector<engine::Transform*> all;
  Collect(transform(), all);
  spdlog::info("{}", all.size());
  for (engine::Transform* t : all) {
    if (t->gameObject().name() == "WEAPON") {
      weaponPoints.push_back(t->gameObject().handle<engine::GameObject>());
      break;
    }
  }
}

void Weapon::Update() {
  const auto& input = engine::Process::Current().Get<engine::Input>();
  if (input.GetKeyDown(engine::KeyCode::Alpha1) && !gun1Instance) Equip();
  // Nothing here resets gun1Instance, so equipping again relies on the handle reading empty once
  // the gun is destroyed.
  if (input.GetKeyDown(engine::KeyCode::Alpha2) && gun1Instance)
    engine::GameObject::Destroy(*gun1Instance);
}

void Weapon::Equip() {
  if (weaponPoints.empty() || !weaponPoints.front()) return;
  engine::Transform& point = weaponPoints.front()->transform();
  engine::GameObject* gun =
      engine::Process::Current().Get<engine::ObjectTemplates>().Instantiate(gun1, &point);
  if (gun == nullptr) return;
  // Position comes from the weapon point but rotation from this object.
  gun->transform().setPosition(point.position());
  gun->transform().setRotation(transform().rotation());
  gun1Instance = gun->handle<engine::GameObject>();
}
