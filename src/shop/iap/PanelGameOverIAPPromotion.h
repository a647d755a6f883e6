#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/services/purchases/PurchaseCompletionStatus.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace IAP {

class IapItem;

// A one-chest offer for a game-over screen: a chest of the list picked at random, sold through the
// purchase service; its coins and creature are credited with the purchase, without a reveal.
class PanelGameOverIAPPromotion : public engine::Behaviour {
 public:
  static PanelGameOverIAPPromotion& Build(engine::Transform* parent);

  engine::Handle<IapItem> myIap;
  std::vector<std::string> ListOfPacks{"chest1", "chest2", "chest3", "chest4", "chest5",
                                       "chest6", "chest7", "chest8", "chest9", "chest10"};
  bool processingPurchaseSafety = false;

  void Start() override;
  InAppUnit::Ptr GetRandomPackUnit() const;
  void Assign(InAppUnit::Ptr product);
  void BuyBtnCallback(const std::string& identifier);
  void OnPurchaseProductCompleted(const std::string& identifier,
                                  Tovrik::PurchaseCompletionStatus status);
  void OnPurchaseProductCompletedChest(const std::string& identifier,
                                       Tovrik::PurchaseCompletionStatus status);
};

}  // namespace IAP
