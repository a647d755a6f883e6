#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The reward multiplier meter of the victory panels: a needle swings between +90 and -90 degrees
// (1 s each way, back and forth) over bands of x2, x3 and x5. "Watch ad" pauses the needle and asks
// for a rewarded video; its result is raised with the multiplier under the paused needle. "Next"
// passes. Either choice is made once: the buttons stop answering as soon as one is pressed.
//
// The panel that holds the meter sets rewardValue and listens to onCompleteRewAd and
// onNextCallBack (the Brawl result screen, the level-complete panel of the mini-games).
class SpinMeterLevelComplete : public engine::Behaviour {
 public:
  static constexpr float kStartAngle = 90.0f;  // the needle's rest rotation
  static constexpr float kEndAngle = -90.0f;
  static constexpr float kSwingSeconds = 1.0f;

  // The multiplier for a needle rotation about the screen axis (any angle; read in -180..180):
  // 60..90 x2, 25..60 x3, -25..25 x5, -60..-25 x3, -90..-60 x2 (each band closed at its lower
  // end, the top band at both). Outside them the last multiplier stays.
  static int MultiplierForAngle(float degrees, int lastMultiplier);
  // The rewarded-ad placement: the running mini-game's name followed by "Spin".
  static std::string AdSourceName();
  // The meter template: "SpinMeter" with "Needle", "txtRewardValue", "WatchAdButton" and
  // "NextButton".
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::GameObject> indicator;
  engine::Handle<engine::Button> btnWatchAd, btnNext;
  engine::Handle<engine::Text> txtRewardValue;
  int currentRewardMultiplier = 0;
  int rewardValue = 0;

  // (completed, multiplier) after the meter's rewarded ad; () after Next.
  std::vector<std::function<void(bool, int)>> onCompleteRewAd;
  std::vector<std::function<void()>> onNextCallBack;
  // Raised when "Watch ad" is pressed, before the ad shows, so that the holding panel can close
  // its other choices while the ad runs.
  std::vector<std::function<void()>> onWatchAdStarted;

  void SetRewardValue(int value) { rewardValue = value; }
  // Reads the needle: the multiplier it points at (stored in currentRewardMultiplier).
  int GetCurrentRewardMultiplier();
  float needleAngle() const { return angle_; }
  // Moves the needle (tests; the swing moves it every frame while not paused).
  void SetNeedleAngle(float degrees);
  bool paused() const { return paused_; }
  bool choiceMade() const { return chosen_; }

  void WatchAdCallBack();
  void NextCallBack();
  // Hides both buttons; the meter's choice is then over.
  void DeActiveButtons();

  void Start() override;
  void Update() override;

 private:
  void ShowValue();

  float swingTime_ = 0.0f;
  float angle_ = kStartAngle;
  bool paused_ = false;
  bool chosen_ = false;
};
