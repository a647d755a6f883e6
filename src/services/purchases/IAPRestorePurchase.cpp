/*
 * Connects the button on the same object to a restore request: each press logs an event, then
 * calls IAPManager.
 */
#include "src/services/purchases/IAPRestorePurchase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/purchases/IAPManager.h"

namespace Tovrik {

void IAPRestorePurchase::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    auto self = handle<IAPRestorePurchase>();
    // The handle makes a press after this component is gone do nothing.
    button->onClick.AddListener([self] {
      if (auto* me = self.get()) me->ButtonPressed();
    });
  }
}

void IAPRestorePurchase::ButtonPressed() {
  FirebaseManager::GetInstance().LogAnalyticsEvent("RestoreBtnPressed");
  IAPManager::GetInstance().RestoreTransactions();
}

}  // namespace Tovrik
