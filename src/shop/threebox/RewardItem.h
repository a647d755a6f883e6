#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "src/shop/threebox/RewardValue.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

// One box of the three-box reward: its button, its badge caption and its amount, and its looks
// (the spin-in, the idle pulse, the burst when it opens). The box only shows; the panel decides
// what it pays and credits it.
class RewardItem : public engine::Behaviour {
 public:
  static RewardItem& Build(engine::Transform* parent, int index, engine::Vector2 position);

  engine::Handle<engine::Button> imageBox;  // the box, tapped to open it
  engine::Handle<engine::Image> imageExplosion;
  RewardValue txtReward;  // its badge and, once open, its amount

  // Box k spins in once after 1 s + 0.05 k s, then pulses every 5 s from 0.08 (k + 1) s on.
  void PlayIntro(int k);
  // The badge of a closed box: "FREE" or "AD".
  void ShowBadge(bool free);
  // Stops the pulse, shows what the box gave and stops it from being tapped again.
  void ShowOpened(const std::string& reward);
  // The burst behind an opened box: from nothing to three times its size in 0.35 s, fading.
  void Burst();

 private:
  engine::Tween pulse_;
};
