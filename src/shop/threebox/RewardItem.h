#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "src/shop/threebox/RewardValue.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

// One box of the three-box reward: its button, its badge caption and its amount. The box only
// shows; the panel decides what it pays and credits it.
class RewardItem : public engine::Behaviour {
 public:
  static RewardItem& Build(engine::Transform* parent, int index, engine::Vector2 position);

  engine::Handle<engine::Button> imageBox;  // the box, tapped to open it
  RewardValue txtReward;                    // its badge and, once open, its amount

  // The badge of a closed box: "FREE" or "AD".
  void ShowBadge(bool free);
  // Shows what the box gave and stops it from being tapped again.
  void ShowOpened(const std::string& reward);
};
