#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Beatlaw {

// The creature-swap game's screens: the start panel with the level number and the character
// arrows, the run's gem count, the fade of a death, the tap-fast panel with its charge bar, and
// the result screen that counts the reward up and pays it.
//
// The reward is paid once per level, with the level index moved on in the same write: plain by
// Next or Home, doubled after a watched rewarded ad. A second press pays nothing.
class UI : public engine::Behaviour {
 public:
  static constexpr const char* kWalletKey = "LifeTimeScore";
  static constexpr const char* kTotalCoinsKey = "TotalCoinsCount";
  static constexpr const char* kShownLevelKey = "current_scene_text";
  static constexpr const char* kDoubleRewardPlacement = "HatchSwitchDoubleReward";
  static constexpr float kCountUpSeconds = 1;

  static UI* Instance();
  // The canvas's screens, wired to this object's UI.
  static engine::GameObject& Build(engine::Transform* canvas);

  engine::Handle<engine::GameObject> RewardAdBtn, NextButton, btnHome, PreviousBtn, NextBtn,
      btnPlay;
  engine::Handle<engine::Text> LevelText, PointText, NormalCoin, totalText, Multiplied, GemText,
      WordText;
  engine::Handle<engine::GameObject> StartUI, CompleteUI, FadeIn, TapFastPanel, Hud;
  engine::Handle<engine::Image> Timer;
  float timerInitvalue = 0;
  int currentLevel = 0;
  int currentLevelText = 0;
  int RewardValue = 0;
  int RewardMultiplyValue = 0;
  int TotalScore = 0;
  int TotalCoinsCount = 0;
  int rewardValueTween = 0;
  int totalCoinTween = 0;
  int rewardMultiplyValueTween = 0;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void OnEnable() override;

  void ShowLevel(int shown);
  void ShowRunning();
  void ShowFade();
  void SetTapFast(bool shown);
  void SetCharge(float charge);
  void ShowComplete();

  // A gem of the road (ignored once the result is on screen).
  void IncreasePoints(int count);
  int gems() const { return gems_; }
  bool rewardFixed() const { return rewardFixed_; }
  bool paid() const { return paid_; }
  // The result screen's count-up of the boss's reward (once).
  void CurrentScoreUpdater();
  void UpdateText();

  // Plain reward, level index on; loads nothing.
  void Reset1();
  // The rewarded ad's answer: watched pays twice the reward, else the plain one; then the next
  // level.
  void OnRewardedAdClosed(bool rewarded);
  void NextCallBack();
  void LevelCompleteCrossCallBack();
  void CrossCallBack();
  void TotalScoreUpdater();
  int GetTotalScore() const;
  // The result screen's buttons: the doubled reward through a rewarded ad, and Next.
  void MultiplyCoins();
  void UnlockItem();

 private:
  // The one payment of the level: the wallet (and the running sum on the plain road) and the
  // level index in one write. False when already paid or the write failed.
  bool Credit(bool doubled);
  void HideResultButtons();
  int gems_ = 0;
  bool rewardFixed_ = false;
  bool paid_ = false;
  bool leaving_ = false;
};

}  // namespace Beatlaw
