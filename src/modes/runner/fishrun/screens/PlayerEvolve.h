#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quakestride {

// The evolution offer on the runner's start screen, from the second level on: a rewarded ad
// jumps the creature to its fourth evolution for this run. It goes when the run starts.
class PlayerEvolve : public engine::Behaviour {
 public:
  static constexpr const char* kAdPlacement = "TryItRewAd";
  static constexpr int kFromLevel = 1;
  static constexpr int kEvolveTo = 4;

  static engine::GameObject& Build(engine::Transform* parent);

  void TryItCallBack();
  void NoThanksCallBack();

 private:
  bool asked_ = false;
};

}  // namespace Quakestride
