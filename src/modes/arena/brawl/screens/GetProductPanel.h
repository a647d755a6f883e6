#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "src/modes/arena/brawl/screens/ProductRewardProgress.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// The creature-unlock reward panel (panel 120): each opening moves the current creature of the
// reward list one step towards 100 %, a rewarded ad one more; at 100 % the creature is claimed for
// one more ad, or given up ("Lose It") for the next one of the list. It goes home by itself.
// Every ad answers once: the buttons stop answering while an ad runs, and the creature is created
// once.
class GetProductPanel : public engine::Behaviour {
 public:
  static constexpr float kReferenceHeight = 1920.0f;
  static constexpr float kPulse = 0.1f;  // how far a pulsing button shrinks
  static constexpr int kCelebrationBits = 24;
  static constexpr const char* kAdPlacement = "ProductReward";
  static constexpr float kFillSeconds = 1.0f;
  static constexpr engine::Vector2 kWindowCentre{0, 420};
  static constexpr engine::Vector2 kWindowSize{620, 380};

  // The template "GetProductPanel" with "AdButton", "ClaimButton", "LoseItButton",
  // "NoThanksButton", "PercentageBar/Fill" and "txtPrecentageInBar".
  static engine::GameObject& Build(engine::Transform* parent);

  int productID = 0;
  int previousValue = 0;
  int valueToAdd = 0;
  bool isFoundForGiving = false;

  engine::Handle<engine::GameObject> percentageBarHolder;
  engine::Handle<engine::Image> imgPercentageBar;
  // The window onto the creature on offer: its model, turning (CreaturePreview).
  engine::Handle<engine::GameObject> productWindow;
  engine::Handle<engine::Text> txtPrecentageInBar, txtPrecentageInButton, txtTitle, txtCongrats,
      txtClaim;
  engine::Handle<engine::Button> btnAd, btnClaim, btnLoseit, btnNothanks;

  void AssignMyValues();
  void AdButtonCallback();
  void OnAdCompleteForBonus(bool isCompleted);
  void ClaimButtonCallback();
  void OnAdCompleteForClaim(bool isCompleted);
  void LoseItButtonCallback();
  void NoThanksButtonCallback();
  void GoHome();
  // Shows the creature's young model in the panel's window.
  void LoadProduct(int productId);
  bool claimed() const { return claimed_; }

  void Awake() override;
  void Start() override;

 private:
  void HideResultBelow();
  void ShowClaimOffer();
  void FillImage(int from, int to);
  engine::Routine CountRoutine(int from, int to);
  engine::RoutineRunner::Id countId_ = 0;
  engine::Routine ShowLater(engine::Handle<engine::Button> button, float seconds);
  engine::Routine Later(float seconds);
  // The title drops in from the top edge to its place.
  engine::Routine DropTitle();
  // A button grows in, then pulses for as long as it is shown.
  engine::Routine TweenButton(engine::Handle<engine::Button> button);
  // The celebration after a claim: coloured bits bursting out of the middle of the panel.
  void Celebrate();
  engine::Routine SpreadBits(engine::Handle<engine::GameObject> burst,
                             std::vector<engine::Vector2> goals);

  bool adRunning_ = false;
  bool claimed_ = false;
  bool leaving_ = false;
};

}  // namespace Tidebrawl
