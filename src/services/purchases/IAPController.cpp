/*
 * Stands between the purchase callbacks and the platform store: it registers products, passes
 * requests on and turns the store's numbered answers into status values. Purchase requests are
 * refused and product look-ups come back empty until the store has reported success through the
 * listener. A delivery passes through ProcessPurchase, where the callback's answer decides whether
 * the store may complete the purchase or must hold it. Callbacks are copied from the builder once,
 * at Initialize, so they must be filled in before that call.
 */
#include "src/services/purchases/IAPController.h"

#include <spdlog/spdlog.h>

#include <set>

#include "src/core/ProcessSingleton.h"
#include "src/services/analytics/FacebookManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/standins/store/TestStore.h"

namespace Tovrik {

namespace {

// Hands the store's notifications to the controller; the store holds it weakly, so nothing reaches
// a controller that is gone.
class ControllerListener final : public IStoreListener {
 public:
  // The reference is plain because the controller owns this object through listener_; a strong
  // share kept longer than the controller would leave it dangling.
  explicit ControllerListener(IAPController& controller) : controller_(controller) {}
  void OnInitialized() override { controller_.OnInitialized(); }
  void OnInitializeFailed(int reason, const std::string& message) override {
    controller_.OnInitializeFailed(reason, message);
  }
  void OnInitializeFailed(int reason) override { controller_.OnInitializeFailed(reason); }
  PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
    return controller_.ProcessPurchase(purchase);
  }
  void OnPurchaseFailed(const std::string& productId, int reason) override {
    controller_.OnPurchaseFailed(productId, reason);
  }
  void OnDeferred(const std::string& productId) override { controller_.OnDeferred(productId); }

 private:
  IAPController& controller_;
};

// The table's order is the store's reason numbering, and the bound 7 is its length, so a new name
// needs both changed. Reason 4 gives "UserCancelled"; -1 and 7 give "Unknown".
const char* ReasonName(int reason) {
  static constexpr const char* kNames[] = {
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",  "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction"};
  return reason >= 0 && reason < 7 ? kNames[reason] : "Unknown";
}

// The receipt carries the purchase token: the console only learns that there is one.
std::string Redacted(const std::string& receipt) {
  // A receipt of 12 characters is logged as "(12 characters, not shown)".
  return receipt.empty() ? "(none)"
                         : "(" + std::to_string(receipt.size()) + " characters, not shown)";
}

}  // namespace

// Made here rather than in Initialize, so listener_ is set for the controller's whole life and can
// serve as its sign of life in RestoreTransactions.
IAPController::IAPController() : listener_(std::make_shared<ControllerListener>(*this)) {}

IAPController::~IAPController() = default;

IAPController& IAPController::GetInstance() {
  return core::ProcessSingleton<IAPController>::Get();
}

void IAPController::SetStore(std::shared_ptr<IStore> store) {
  store_ = std::move(store);
}

IStore& IAPController::store() {
  if (!store_) store_ = std::make_shared<TestStore>();
  return *store_;
}

void IAPController::Initialize(const IAPBuilder& iAPBuilder) {
  // A call during or after a successful initialisation must not swap the callbacks. A failure
  // reported with a message clears initializing_, so another call may then try again.
  if (initialized_ || initializing_) return;
  OnInitializedCallback = iAPBuilder.OnInitializedCallback;
  OnTransactionRestoredCallback = iAPBuilder.OnTransactionRestoredCallback;
  OnPurchaseCompleteCallback = iAPBuilder.OnPurchaseCompleteCallback;
  std::vector<StoreProductDefinition> products;
  std::set<std::string> ids;
  // Several catalogue products may share one store id, and the first in order supplies the type:
  // ids a, b, a are registered as a, b.
  for (const auto& unit : iAPBuilder.AllProducts) {
    if (!ids.insert(unit->identifier).second) continue;  // a store id is registered once
    // The cast needs IAPProduct's type and StoreProductType to keep the same numbering.
    products.push_back(StoreProductDefinition{unit->identifier,
                                              static_cast<StoreProductType>(unit->product_type),
                                              {kGooglePlay, kAppleAppStore}});
  }
  // Set before the store is called, because a store may answer inside Initialize; set afterwards,
  // the flag would overwrite what OnInitialized had just cleared.
  initializing_ = true;
  store().Initialize(std::move(products), listener_);
}

bool IAPController::PurchaseProduct(const std::string& productID) {
  // True only means that the request was handed to the store. Whether anything was bought arrives
  // later through ProcessPurchase or OnPurchaseFailed.
  if (!initialized_) return false;
  store().InitiatePurchase(productID);
  return true;
}

bool IAPController::RestoreTransactions() {
  if (!initialized_) return false;
  // Each extension reports on its own; a report after this controller is gone is dropped.
  const std::weak_ptr<IStoreListener> alive = listener_;
  auto report = [this, alive](bool success) {
    if (alive.lock()) OnTransactionsRestored(success);
  };
  // Both extensions get the same report function, so one request can run the restored callback
  // more than once.
  store().RestoreTransactions(StoreExtension::AppleAppStore, report);
  store().RestoreTransactions(StoreExtension::GooglePlay, report);
  return true;
}

std::optional<StoreProduct> IAPController::GetProduct(const std::string& productID) const {
  if (!initialized_ || !store_) return std::nullopt;
  return store_->GetProduct(productID);
}

std::string IAPController::GetLocalizedTitle(const std::string& productID) const {
  const auto product = GetProduct(productID);
  return product ? product->localizedTitle : "";
}

std::string IAPController::GetLocalizedDescription(const std::string& productID) const {
  const auto product = GetProduct(productID);
  return product ? product->localizedDescription : "";
}

std::string IAPController::GetLocalizedPriceString(const std::string& productID) const {
  const auto product = GetProduct(productID);
  return product ? product->localizedPriceString : "";
}

bool IAPController::IsProductPurchased(const std::string& productID) const {
  const auto product = GetProduct(productID);
  // Ownership is what the store's product says through its receipt, not what the game has
  // recorded. An unknown product or an uninitialised store counts as not purchased.
  return product && product->hasReceipt;
}

void IAPController::OnInitialized() {
  // Both flags change before the callback runs, so the callback can already look up products and
  // start purchases.
  initializing_ = false;
  initialized_ = true;
  if (OnInitializedCallback) OnInitializedCallback(IAPInitializationStatus::Success);
}

void IAPController::OnInitializeFailed(int error, const std::string& message) {
  initializing_ = false;
  spdlog::info("IAPManager -> Billing failed to initialize!");
  // Stays empty for a code outside 0 to 2; such a failure is logged, but the callback is not
  // called.
  std::optional<IAPInitializationStatus> status;
  switch (error) {
    case 0:
      spdlog::info("IAPManager -> Billing disabled!");
      status = IAPInitializationStatus::FailedDueToPurchasingUnavailable;
      break;
    case 1:
      spdlog::info("IAPManager -> No products available for purchase!");
      status = IAPInitializationStatus::FailedDueToNoProductsAvailable;
      break;
    case 2:
      spdlog::error(
          "IAPManager -> App is not correctly uploaded on the relevant publisher console.");
      status = IAPInitializationStatus::FailedDueToAppNotKnown;
      break;
    default:
      break;
  }
  if (status && OnInitializedCallback) OnInitializedCallback(*status);
}

void IAPController::OnInitializeFailed(int) {
  // The form without a message reports nothing: the service stays uninitialised, and only the
  // form with a message gives the purchase service its outcome.
}

PurchaseProcessingResult IAPController::ProcessPurchase(const StorePurchase& e) {
  spdlog::info("IAPManager -> Purchase OK: {}", e.productId);
  spdlog::info("IAPManager -> Receipt: {}", Redacted(e.receipt));
  PurchaseOutcome outcome{e.productId, PurchaseCompletionStatus::Success, e.receipt,
                          e.transactionId, e.restored};
  // With no callback there is nobody to record the purchase, so it counts as not recorded and
  // stays with the store instead of being consumed.
  const PurchaseRecord record = OnPurchaseCompleteCallback ? OnPurchaseCompleteCallback(outcome)
                                                           : PurchaseRecord::NotRecorded;
  if (record == PurchaseRecord::NotRecorded) {
    spdlog::warn("IAPManager -> Purchase of {} kept with the store until it can be recorded",
                 e.productId);
    return PurchaseProcessingResult::Pending;
  }
  // The "purchase" event counts money spent: only a purchase recorded for the first time is one.
  // A redelivery of a recorded transaction or a restore of an owned product is no new purchase,
  // and one kept with the store (above) is sent when it is delivered again.
  if (record == PurchaseRecord::New && !e.restored) {
    FirebaseManager::GetInstance().Analytics_PurchaseEvent(e.productId);
    FacebookManager::GetInstance().ProductPurchaseEvent(e.productId);
  }
  // Reached for duplicates and restores as well: they are already recorded, so completing them
  // lets the store stop delivering them.
  return PurchaseProcessingResult::Complete;
}

void IAPController::OnPurchaseFailed(const std::string& productId, int reason) {
  spdlog::info("IAPManager -> Purchase failed. Product id: {} reason: {} ", productId,
               ReasonName(reason));
  // A failure carries no receipt or transaction id. The callback's answer is dropped, since there
  // is no purchase for the store to complete or keep.
  PurchaseCompleteCallback(PurchaseOutcome{productId, StatusForReason(reason), "", "", false});
}

void IAPController::OnDeferred(const std::string& productId) {
  // Empty when the store is not initialised or does not know the product; the title is used only
  // for the log. A deferral reaches no callback, so a waiting request simply goes on waiting.
  const std::string title = GetLocalizedTitle(productId);
  if (!deferredSeen_) {
    deferredSeen_ = true;
    spdlog::info("IAPManager -> Purchase deferred: {} with id {}", title, productId);
  } else {
    spdlog::info("IAPManager -> AppleDifferedCompleteCallback: {} with id {}", title, productId);
  }
}

void IAPController::OnTransactionsRestored(bool success) {
  spdlog::info("IAPManager -> Transactions restoration process {}",
               success ? "started." : "failed to start.");
  if (OnTransactionRestoredCallback) OnTransactionRestoredCallback(success);
}

PurchaseCompletionStatus IAPController::StatusForReason(int reason) {
  // The cast relies on the first seven status values keeping the store's numbers 0 to 6. Reason 5
  // becomes status 5, while -1 or 7 becomes FailedDueToUnknown.
  if (reason >= 0 && reason <= 6) return static_cast<PurchaseCompletionStatus>(reason);
  return PurchaseCompletionStatus::FailedDueToUnknown;
}

void IAPController::PurchaseCompleteCallback(const PurchaseOutcome& outcome) {
  if (OnPurchaseCompleteCallback) OnPurchaseCompleteCallback(outcome);
}

}  // namespace Tovrik
