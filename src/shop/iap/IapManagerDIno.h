#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "src/services/purchases/IAPManager.h"
#include "src/services/purchases/PurchaseCompletionStatus.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class PurchaseCompletedPanel;

namespace IAP {

class IAPItemGridView;
class IAPLoadingPanel;
class IapItem;
class IapScoreBar;

// The home shop (panel 106): the coin packs and the chests of the store catalogue, bought for
// real money through the purchase service. The purchase service credits what was bought, and
// takes it off the pending list, in one transaction when the shop claims it; the shop then shows
// it: bought coins fly into its counter, a bought chest is revealed and its creature joins the
// team. One purchase at a time: presses while one is under way do nothing.
class IapManagerDIno : public engine::Behaviour {
 public:
  static constexpr const char* kDirectionKey = "iapPanelDirectionTracker";
  static constexpr int kCellsPerRow = 3;

  static engine::GameObject& Build(engine::Transform* parent);
  // The open shop, or null.
  static IapManagerDIno* SharedManager();

  std::vector<std::string> strInAppCoinsPacks{"coins1", "coins2", "coins3", "coins4", "coins5"};
  std::vector<std::string> strInAppChests{"chest1", "chest2", "chest3", "chest4", "chest5",
                                          "chest6", "chest7", "chest8", "chest9", "chest10"};
  int numberOfCellsPerRow = kCellsPerRow;

  engine::Handle<engine::Button> btnCrossButton;
  engine::Handle<IapScoreBar> scorebar;
  engine::Handle<engine::Text> txtTitle;
  engine::Handle<IAPLoadingPanel> loadingPanel;
  engine::Handle<engine::RectTransform> listContent, emptyRect, pressedButtonRect;
  engine::Handle<IapItem> invisibleIapItem, iapItem;
  engine::Handle<PurchaseCompletedPanel> panelPurchaseCompleted;
  engine::Handle<engine::GameObject> productHolderIAP, animProduct;

  InAppUnit::List inAppUnits;
  InAppUnit::Ptr lastInapUnit;
  InAppUnit::Ptr pressedUnit;  // the product of the cell last pressed
  std::vector<engine::Handle<IAPItemGridView>> rows;
  bool processingPurchaseSafety = false;
  bool btnPressSafety = false;

  void Awake() override;
  void Start() override;

  int GetNumberOfCells() const;
  void BuyBtnCallback(const std::string& identifier);
  void OnPurchaseProductCompleted(const std::string& identifier,
                                  Tovrik::PurchaseCompletionStatus status);
  void OnPurchaseProductCompletedChest(const std::string& identifier,
                                       Tovrik::PurchaseCompletionStatus status);
  void UpdateScoreBar();
  // The chest, opened: the revealed cell settles, the creature takes its place.
  engine::Routine AfterClaimAnimation();
  void LoadProduct(int productId);
  // Confetti over the shop, made again every 3.5 s until the shop goes.
  engine::Routine ConfettiRoutine();
  void CrossCallBack();

  // What the last chest claim credited (the reveal shows it and puts the creature on the team).
  std::optional<Tovrik::IAPManager::Claimed> lastClaim;

 private:
  void BuildRows();
  void HideSpinnerSoon();
  engine::Routine HideSpinner();
  engine::Routine ChestReveal();
  InAppUnit::Ptr ProductFor(const std::string& identifier) const;
  void ShowCoinFly(int resid, int amount, int before);
};

}  // namespace IAP
