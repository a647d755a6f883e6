#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "src/services/purchases/PurchaseCompletionStatus.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace IAP {

class IAPLoadingPanel;
class IapScoreBar;

// The pack and chest offer (panel 130): the ten creature packs and the ten chests, always in the
// same order. What is bought gives its bucks, its coins and its creature, credited together with
// the purchase record; coin icons fly to the counter.
class IAPPackChestOffer : public engine::Behaviour {
 public:
  static constexpr int kCellsPerRow = 2;

  static engine::GameObject& Build(engine::Transform* parent);
  static IAPPackChestOffer* SharedManager();

  std::vector<std::string> strInAppPacks{"pack2",  "pack8", "pack5", "pack7", "pack6",
                                         "pack10", "pack3", "pack9", "pack1", "pack4"};
  std::vector<std::string> strInAppChests{"chest1", "chest2", "chest3", "chest4", "chest5",
                                          "chest6", "chest7", "chest8", "chest9", "chest10"};
  engine::Handle<engine::Button> btnCrossButton;
  engine::Handle<engine::Text> txtOwnedCoin;
  engine::Handle<IapScoreBar> scorebar;
  engine::Handle<IAPLoadingPanel> loadingPanel;
  engine::Handle<engine::RectTransform> listContent, pressedButtonRect;
  InAppUnit::List inAppUnits;
  InAppUnit::Ptr pressedUnit;
  bool processingPurchaseSafety = false;

  void Awake() override;
  void Start() override;
  void BuyBtnCallback(const std::string& identifier);
  void OnPurchaseProductCompleted(const std::string& identifier,
                                  Tovrik::PurchaseCompletionStatus status);
  void CoinPlusButtonCallback();
  void CrossCallBack();

 private:
  engine::Routine HideSpinner();
};

}  // namespace IAP
