#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class DBProductInfo;

// The home shop's "what the chest held" panel: the creature's name and the chest's coins, a claim
// button that opens the chest, then the coins count up and the player goes back home with the new
// creature on the team. The chest was credited when it was bought; this panel only shows it.
class PurchaseCompletedPanel : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent);
  static PurchaseCompletedPanel* Sharedmanager();

  engine::Handle<engine::Text> textOwnedCoinAmount, textProductName, textCoinAmount,
      textDetailOfPurchase, textCongrats;
  engine::Handle<engine::RectTransform> coinImageRect, coinImageRectofResourceBar;
  engine::Handle<engine::Image> imgCoinGlow;
  engine::Handle<engine::Image> rayEffect;  // the rays behind the revealed creature
  engine::Handle<engine::Button> btnClaim;
  engine::Handle<engine::GameObject> plusSign, stackCoin;
  std::shared_ptr<DBProductInfo> productInfo;
  bool isActive = false;
  int claimTapCOunt = 0;

  void Awake() override;
  void Update() override;

  void AssignValues();
  // The player's coins as the wallet holds them (the chest's coins included).
  void ShowOwnedCoins();
  void SwitchButtonInteractivity();
  void ActivateCoinUI();
  void ButtonClaimCallback();
  engine::Routine GoHome();

 private:
  void ShowResult(bool shown);
};
