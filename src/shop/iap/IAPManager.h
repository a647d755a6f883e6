#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "src/services/purchases/PurchaseCompletionStatus.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class PurchaseButton;

// The coin purchase panel: a row of buttons for the small coin packs, filled for coins by whoever
// opens the shop for coins (Initialize(1)). Each button sells its own product; a completed
// purchase is credited with the purchase record, and coin icons fly to the counter.
// (Not the purchase service, Tovrik::IAPManager.)
class IAPManager : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent);
  static IAPManager* SharedManager();

  std::vector<std::string> strInAppCoinsArray{"coins01", "coins02", "coins03"};
  int CurrencyType = 1;
  engine::Handle<engine::Transform> buttonHolder;
  engine::Handle<engine::RectTransform> rectCoinPos;
  engine::Handle<engine::GameObject> loadingPanel;
  engine::Handle<PurchaseButton> pressedBtn;
  std::vector<engine::Handle<PurchaseButton>> buttons;

  void Awake() override;
  void Initialize(int type);
  void onCoinPurchaseBtnPressed(PurchaseButton& button);
  void CoinPurchaseCompleteCallback(const std::string& identifier,
                                    Tovrik::PurchaseCompletionStatus status);
  void ShowLoadingPanel();
  void HideLoadingPanel();
  void CrossCallback();
};
