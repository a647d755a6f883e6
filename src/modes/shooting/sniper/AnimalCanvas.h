#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

class Animal;

// The label floating over a Sniper target: its name, a health bar, the alert icon and the warning
// sign. The player's aim shows it.
class AnimalCanvas : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  std::string txtName;
  ObjectRef imgFill;   // the health bar (its x scale is the fill)
  ObjectRef imgAlert;  // the alert icon
  ObjectRef txtWarningText;
  float healtAmount = 0;
  float fill = 1;

  // The label's template: a bar, an alert icon and a warning sign under the parent.
  static engine::GameObject& Build(engine::Transform* parent);

  void InitAnimalCanvas(const Animal& animal);
  void UpadateHealthBar(float currentHealth);
  void AlertSwitch(bool on);
  void WarningText(bool shown);
};

}  // namespace Longsight
