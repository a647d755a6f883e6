#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class SpinMeterLevelComplete;

namespace Longsight {

class MasterManager;

// The Sniper's victory panel (template "Victory"): the mission's coins plus the VIP bonus, a claim
// for a rewarded ad at x2 or x3 (by the opening count) or at the multiplier meter's band, Next
// with a paced interstitial, two free-pass stars per opening, the hourly spin wheel and the chest
// reward over it, then the hand-over to the next briefing or the home.
//
// The player makes one choice (Claim, the meter's ad, Next, the cross); once one has started the
// others stop answering, and the coins are credited once, in the wallet, when the choice has its
// answer. The flying coins only show them.
class VictoryPanel : public engine::Behaviour {
 public:
  enum class State { Choosing, AdRunning, InterstitialRunning, Paid };

  static constexpr const char* strVictoryPanelCount = "VictoryPanelCount";
  static constexpr const char* kDoubleRewardSuffix = "DoubleReward";
  static constexpr const char* kInterstitialSource = "sniperVictory";

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Image> imgRewardBg, imgVictoryLogo, imgMultiplier, imgRay;
  engine::Handle<engine::Text> txtresourceValue, txtresourceValueMultiplied, txtReward, txtBtnNext,
      txtBtnClaim, txtYourRewards, txtMultiplier;
  engine::Handle<engine::Button> btnCross, btnNext, btnClaimAd, btnClaimAdLarge;
  engine::Handle<engine::GameObject> adSpinMeter, oldSystem;
  engine::Handle<SpinMeterLevelComplete> _spinMeterLevelComplete;
  engine::Handle<MasterManager> _manager;
  int _multiplier = 2;
  int _victoryPanelCount = 0;
  int _rewardAmount = 0;

  void Start() override;

  void Initiate();
  void CheckMultiplier();
  void BtnNextCallback();
  void BtnAdClickCallback();
  void RewardMultiplierCallBack();
  void AdviewCompleteCallBack(bool complete);
  void OnCompleteRewAd(bool success, int rewardMultiplier);
  void OnNextCallBack();
  void NextCallBack();
  void InterstitialAdClosedCallBack(bool result);

  State state() const { return state_; }
  // The coins this panel has credited.
  int paidCoins() const { return paidCoins_; }

 private:
  void HideChoiceButtons();
  void AddReward(int multiplier);
  void Localize();
  void AnimateBtnClaim();
  void OpenChildPanels(int missionNumber);
  engine::Routine NextBtnRoutine();
  engine::Routine Next(float seconds);
  engine::Routine WaitToLoadRateGameAndIDFAAccess(int gameLevel);

  State state_ = State::Choosing;
  bool meterAd_ = false;  // the ad running is the meter's
  int paidCoins_ = 0;
};

}  // namespace Longsight
