#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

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
  static constexpr int kHandDots = 7;
  static constexpr engine::Vector2 kNeedleFoot{0, -150};

  // The multiplier for a needle angle (degrees, any turn); angles between the bands keep `last`.
  static int MultiplierFor(float zDegrees, int last);
  static engine::GameObject& Build(engine::Transform* card);

  engine::Handle<engine::GameObject> rewardSystem2X, indicator, btnWatchAd, btnNext;
  engine::Handle<engine::Text> txtRewardValue, txtWatchAd;
  std::vector<engine::Handle<engine::GameObject>> hand;
  int _currentRewardMultiplier = 2;

  void Awake() override;
  void LateUpdate() override;
  int GetCurrentMultiplier();
  // Lays the hand's dots along the needle's angle.
  void PlaceHand();
  void WatchAdCallBack();
};

}  // namespace Quakestride
