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
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace IAP {

class FreeResoursePrompt;
class IAPItemGridView;
class IAPLoadingPanel;
class IapScoreBar;

// The shortfall prompt (panel 122): opened when the player cannot pay a price (the price is in
// AppDelegate::ProductBuyPrice); the creature purchase's panel 107 opens it in place of the
// ad-for-coins offer while such a price waits. A small gap is handed to the ad-only prompt; a
// larger one shows up to two offers of the missing resource that each cover it, and an ad for a
// little of it.
class IapSmallManager : public engine::Behaviour {
 public:
  static constexpr int kCellsPerRow = 2;

  static engine::GameObject& Build(engine::Transform* parent);
  static IapSmallManager* SharedManager();
  // True while a creature's price the player could not pay waits in ProductBuyPrice (and is still
  // not covered): the creature purchase's shortfall opens this prompt.
  static bool HasShortfall();
  // The price is done with once the player closes the prompt.
  static void ForgetShortfall();

  // Coin packs only: the catalogue sells no bucks packs.
  std::vector<std::string> strInAppPacks{"coins1", "coins2", "coins3", "coins4", "coins5"};
  std::string AdSource = "IapSmallFreeResource";
  engine::Handle<engine::Image> imgBg, imgCellBg;
  engine::Handle<engine::Text> txtPrompt;
  engine::Handle<engine::Button> btnCrossButton;
  engine::Handle<FreeResoursePrompt> freeResource;
  engine::Handle<IapScoreBar> scoreBar;
  engine::Handle<IAPLoadingPanel> loadingPanel;
  engine::Handle<engine::RectTransform> listContent, dummyPlace, dummyTrans;
  InAppUnit::List inAppUnits;
  InAppUnit::Ptr pressedUnit;
  bool processingPurchaseSafety = false;

  void Awake() override;
  void Start() override;

  void LoadOnlyInapp();
  void LoadOnlyAd();
  void LoadAnimation();
  void CheckAssign();
  void AssignPanel(const InAppUnit::List& picked);
  void BuyBtnCallback(const std::string& identifier);
  void OnPurchaseProductCompleted(const std::string& identifier,
                                  Tovrik::PurchaseCompletionStatus status);
  void CrossCallBack();

 private:
  engine::Routine HideSpinner();
};

}  // namespace IAP
