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
class Transform;
}  // namespace engine

namespace IAP {

class IAPLoadingPanel;

// The older shop panel (panel 124): the chests and packs of the catalogue in one list, forward or
// backward by chance. What is bought gives what that product gives wherever it is sold.
class IAPManager : public engine::Behaviour {
 public:
  static constexpr int kCellsPerRow = 3;

  static engine::GameObject& Build(engine::Transform* parent);
  // This panel's own instance (each panel is its own shared manager).
  IAPManager* SharedManager() { return this; }

  std::vector<std::string> strInAppChests{"chest1", "chest2", "chest3", "chest4", "chest5",
                                          "chest6", "chest7", "chest8", "chest9", "chest10"};
  std::vector<std::string> strInAppPacks{"pack1", "pack2", "pack3", "pack4", "pack5",
                                         "pack6", "pack7", "pack8", "pack9", "pack10"};
  // Extra keys; the catalogue sells no bucks packs, so the list is empty by default.
  std::vector<std::string> strInAppList;
  engine::Handle<engine::Button> btnCrossButton;
  engine::Handle<IAPLoadingPanel> loadingPanel;
  engine::Handle<engine::RectTransform> listContent;
  InAppUnit::List inAppUnits;
  bool processingPurchaseSafety = false;

  void Start() override;
  void BuyBtnCallback(const std::string& identifier);
  void OnPurchaseProductCompleted(const std::string& identifier,
                                  Tovrik::PurchaseCompletionStatus status);

 private:
  engine::Routine HideSpinner();
};

}  // namespace IAP
