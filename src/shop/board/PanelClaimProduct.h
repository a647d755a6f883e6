#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The pop-up of a creature won on the board, the wheel or the boxes, over the screen that won it:
// it dims that screen but for a window onto the screen's own creature preview (the window at
// `window`, of windowSize, in the screen's units, where the screen shows the creature), whose
// frame grows from 0.1 to full size in 1 s. Claim calls onClaim when set and hides the pop-up.
// The creature is already the player's when it shows.
class PanelClaimProduct : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent, int productId, engine::Vector2 window,
                                   engine::Vector2 windowSize);

  std::function<void()> onClaim;
  engine::Handle<engine::Transform> picture;
  engine::Handle<engine::Button> btnClaim;
  engine::Handle<engine::Text> txtName;

  void Start() override;
  void OnClaim();
};
