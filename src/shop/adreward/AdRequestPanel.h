#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The ad-for-coins offer (panel 107, "Not enough coin!"): GET plays the "CoinShort" video; a video
// watched to its end pays ResourceValue coins at once, then the panel shows "Collect coins" and the
// coins fly to the counter. A video closed early or replaced by another request pays nothing and
// closes the panel; a second press pays nothing more. The amount shown is the amount paid. The
// player's coins are shown beside a "+" to the coin shop; the paid gift counts up into them.
// Outside the home scene (no sound manager) the claim panel (108) shows the paid gift and closes
// the offer.
class AdRequestPanel : public engine::Behaviour {
 public:
  static constexpr const char* kAdPlacement = "CoinShort";
  static constexpr int kCoins = 1;
  enum class State { Offer, Ad, Collect, Collecting };

  // The open offer of the scene; null when none is open.
  static AdRequestPanel* sharedInstance();
  static engine::GameObject& Build(engine::Transform* parent);

  int RewardType = kCoins;
  int AmountValue = 20;    // shown
  int ResourceValue = 20;  // paid (AssignValues makes the two one amount)
  engine::Handle<engine::Text> txtAmount, txtTitle, textPromt;
  // The player's amount of RewardType (may be absent on a template).
  engine::Handle<engine::Text> textCurrentResourceAmount;
  engine::Handle<engine::Button> btnGet, btnCollect, btnClose, btnPlus;
  engine::Handle<engine::RectTransform> coinTarget;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AssignValues();
  void OnGet();
  void OnCollect();
  // The "+" by the player's coins: the coin shop (panel 106) in place of this offer.
  void PlusBtnCallBack();
  void Close();
  State state() const { return state_; }
  bool paid() const { return paid_; }

 private:
  void OnAdAnswered(bool rewarded);
  void OpenClaimPanel();
  void ShowState();
  void ShowOwned();
  State state_ = State::Offer;
  bool paid_ = false;
};
