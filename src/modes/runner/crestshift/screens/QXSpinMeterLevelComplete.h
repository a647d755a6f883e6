#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Quakestride {

// The completion panel's reward meter: a needle swings over the bands x2, x3, x5, x3, x2; the ad
// button claims the reward times the band under the needle at the tap, the skip goes on without.
class QXSpinMeterLevelComplete : public engine::Behaviour {
 public:
  static constexpr float kRestAngle = 90;

  // The multiplier for a needle angle (degrees, any turn); angles between the bands keep `last`.
  static int MultiplierFor(float zDegrees, int last);
  static engine::GameObject& Build(engine::Transform* card);

  engine::Handle<engine::GameObject> rewardSystem2X, indicator, btnWatchAd, btnNext;
  engine::Handle<engine::Text> txtRewardValue, txtWatchAd;
  int _currentRewardMultiplier = 2;

  void Awake() override;
  void Update() override;
  int GetCurrentMultiplier();
  void WatchAdCallBack();
};

}  // namespace Quakestride
