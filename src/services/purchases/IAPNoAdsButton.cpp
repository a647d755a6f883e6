/*
 * Runs the no-ads button from press to hiding. Awake wires the press and registers the button for
 * the static methods; Start and ShowOrHide then set its visibility from the ownership check. A
 * press starts the purchase through IAPManager and shows the loading panel, and
 * NoAdsCompleteCallback takes the outcome. The static methods that touch the button find it
 * through Instance() and do nothing to it when there is none.
 */
#include "src/services/purchases/IAPNoAdsButton.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/purchases/IAPManager.h"

namespace Tovrik {

IAPNoAdsButton* IAPNoAdsButton::Instance() {
  return core::SceneInstance<IAPNoAdsButton>::Get();
}

void IAPNoAdsButton::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    auto self = handle<IAPNoAdsButton>();
    // The listener holds a handle instead of this, so a press after the component is gone does
    // nothing.
    button->onClick.AddListener([self] {
      if (auto* me = self.get()) me->OnNoAdsBtnClicked();
    });
  }
  core::SceneInstance<IAPNoAdsButton>::Set(*this);
}

void IAPNoAdsButton::Start() {
  if (IsNoAdsPurchased()) Hide();
}

bool IAPNoAdsButton::IsNoAdsPurchased() {
  // The preference is asked first, so an owner is recognised even without an IAPManager; a null
  // manager counts as not owned.
  if (engine::PlayerPrefs::GetInt(Constants::NoAdsFlag, 0) == 1) return true;
  const IAPManager* manager = IAPManager::Instance();
  return manager && manager->IsNoAdsPurchased();
}

void IAPNoAdsButton::ShowOrHide() {
  if (!IsNoAdsPurchased()) {
    Show();
    return;
  }
  // Ownership may have come from the manager alone, so the flag is written to let later checks
  // pass on the preference.
  SetNoAdsFlag();
  Hide();
}

void IAPNoAdsButton::Show() {
  if (auto* button = Instance()) button->gameObject().SetActive(true);
}

void IAPNoAdsButton::Hide() {
  if (auto* button = Instance()) button->gameObject().SetActive(false);
}

void IAPNoAdsButton::SetNoAdsFlag() {
  engine::PlayerPrefs::SetInt(Constants::NoAdsFlag, 1);
}

void IAPNoAdsButton::ShowLoadingPanel() {
  if (auto* button = Instance(); button && button->loadingPanel) {
    button->loadingPanel->SetActive(true);
  }
}

void IAPNoAdsButton::HideLoadingPanel() {
  if (auto* button = Instance(); button && button->loadingPanel) {
    button->loadingPanel->SetActive(false);
  }
}

void IAPNoAdsButton::OnNoAdsBtnClicked() {
  // An active panel stands for a purchase still running, so a second press is neither logged nor
  // sent.
  if (loadingPanel && loadingPanel->activeSelf()) return;
  FirebaseManager::GetInstance().LogAnalyticsEvent("iap_NoAdsPurchaseClicked");
  if (IAPManager::GetInstance().PurchaseNoAds(&IAPNoAdsButton::NoAdsCompleteCallback)) {
    ShowLoadingPanel();
  }
}

void IAPNoAdsButton::NoAdsCompleteCallback(const std::string& productID,
                                           PurchaseCompletionStatus status) {
  if (status == PurchaseCompletionStatus::Success) {
    // The purchase gives the flag and nothing else; it leaves the pending list with the flag.
    IAPManager::GetInstance().ClaimPurchase(productID);
  }
  if (status == PurchaseCompletionStatus::Success ||
      status == PurchaseCompletionStatus::FailedDueToDuplicateTransaction) {
    SetNoAdsFlag();
    HideLoadingPanel();
    Hide();
    return;
  }
  HideLoadingPanel();
}

}  // namespace Tovrik
