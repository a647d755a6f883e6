#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Reefgulp {

// The evolution round's loss panel. The round's coins are the player's as the panel opens; "x2"
// asks for a rewarded ad and pays twice the coins more when the ad was watched to its end (an ad
// that did not complete pays nothing more); "No thanks" (shown after 3 s) may show an
// interstitial. Both then play again; "Home" goes back to the home screen. One choice per panel.
class FA_PanelLevelFailed : public engine::Behaviour {
 public:
  static constexpr const char* kRewardedPlacement = "DoubleRewardBreachLoose";
  static constexpr const char* kInterstitialSource = "BreachLoose";
  static constexpr float kNoThanksDelay = 3.0f;
  static constexpr float kCloseDelay = 1.8f;

  engine::Handle<engine::Button> btnNext, btnNoThanks, btnHome;
  engine::Handle<engine::Text> txtRewardValue, txtRewardValueX2, txtResource;
  int coin = 5;
  // The evolution round's panel plays again and counts the round when it is left; the survival
  // round's goes home and has counted its round already.
  bool playAgain = true;
  bool countOnLeave = true;

  static engine::GameObject& Build(engine::Transform* parent, int coin);

  void Start() override;
  void GiveAcquiredReward();
  void OnClickNext();
  void OnClickNoThanks();
  void HomeCallBack();
  void CrossCallBack();
  bool paid() const { return paid_; }

 private:
  void GiverRewardDoubleAndClosePanel(bool rewarded);
  engine::Routine CloseLater();
  engine::Routine RetryButtonAssign();
  // The first choice of the panel; false for any later tap.
  bool Choose();
  void ShowCoins();
  void Leave();
  bool paid_ = false;
  bool chosen_ = false;
  bool left_ = false;
};

}  // namespace Reefgulp
