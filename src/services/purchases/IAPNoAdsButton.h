#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/services/purchases/PurchaseCompletionStatus.h"

namespace engine {
class GameObject;
}

namespace Tovrik {

// Turns a button into the no-ads purchase ("Block Ad"): a press buys the no-ads product, a success
// (or the store's answer that it is owned already) sets the preference "NoAdsFlag" and hides the
// button for good. The button also hides itself on its first frame once the flag is set. Owning
// the product blocks no ads by itself; only a VIP level does.
class IAPNoAdsButton : public engine::Behaviour {
 public:
  // Shown while the purchase runs; may be absent.
  engine::Handle<engine::GameObject> loadingPanel;

  // The last button that woke, or null.
  static IAPNoAdsButton* Instance();

  static bool IsNoAdsPurchased();
  static void ShowOrHide();
  static void Show();
  static void Hide();
  static void SetNoAdsFlag();
  static void ShowLoadingPanel();
  static void HideLoadingPanel();
  void OnNoAdsBtnClicked();
  static void NoAdsCompleteCallback(const std::string& productID, PurchaseCompletionStatus status);

  void Awake() override;
  void Start() override;
};

}  // namespace Tovrik
