#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class SpinMeterLevelComplete;

// The victory panel of the mini-games that end in their own scene: the level's coin reward, the
// multiplier meter (a rewarded ad multiplies the reward by the needle's band), a flight of coins,
// two free-pass stars and the way back to the home scene "RPGScene_Portrait".
//
// The reward is granted once, in the wallet, at the moment the player has chosen (Next, or the
// meter's ad has answered); the coin flight only shows it, so a scene change during the flight
// loses nothing. A meter ad that did not complete grants the unmultiplied reward.
class LevelCompleteGlobal : public engine::Behaviour {
 public:
  static constexpr int kDefaultReward = 20;
  static constexpr int kStarsPerLevel = 2;
  // The free pass's star count (its store key).
  static constexpr const char* kStarCountKey = "StarCountKey";

  // Raised once the reward is granted, in the grant's own transaction and before the scene changes
  // (the modes advance their own level counters on it). Held by the run.
  static std::vector<std::function<void()>>& onCloseLevelComplete();
  // The panel template: "LevelCompletePanel" with "txtReward", "txtCoins" and the meter.
  static engine::GameObject& Build(engine::Transform* parent);

  int rewardAmount = kDefaultReward;
  engine::Handle<SpinMeterLevelComplete> spinMeterLevelComplete;
  engine::Handle<engine::Text> rewardAmountText, resCountText;
  engine::Handle<engine::RectTransform> coinFlyFromTr, coinFlyToTr;
  // Where the panel goes once the reward is paid: the home scene unless the mode sends the player
  // on to its next level.
  std::string nextScene;

  // Called by the mode after it shows the panel.
  void InitRewardAmount(int value);
  void OnNextCallBack();
  void OnCompleteRewAd(bool success, int multiplier);
  bool granted() const { return granted_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The meter's Next and Watch-ad answers, added once, and the amounts shown.
  void HookUpMeter();
  void GiveRewardAndClose(int amount);
  void ShowAmounts();
  void LoadHome();
  bool listenersAdded_ = false;
  bool listening_ = false;
  bool granted_ = false;
};
