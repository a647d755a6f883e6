#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The pop-up of a creature won on the board, the wheel or the boxes: its picture grows from 0.1 to
// full size in 1 s over the screen that won it; Claim calls onClaim when set and hides the pop-up.
// The creature is already the player's when it shows.
class PanelClaimProduct : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent, int productId);

  std::function<void()> onClaim;
  engine::Handle<engine::Transform> picture;
  engine::Handle<engine::Button> btnClaim;
  engine::Handle<engine::Text> txtName;

  void Start() override;
  void OnClaim();
};
