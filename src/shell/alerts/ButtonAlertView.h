#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A numbered button of an alert popup: a press reports its number to the alert manager, then
// closes the enclosing popup.
class ButtonAlertView : public engine::Behaviour {
 public:
  int index = 0;

  // The built-in button template: an image, a Button and a "Text" label.
  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;
  void Report();

 private:
  bool bound_ = false;
};
