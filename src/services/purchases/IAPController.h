#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/services/purchases/IAPBuilder.h"
#include "src/services/purchases/IStore.h"

namespace Tovrik {

// The thin layer between the purchase service (IAPManager) and the platform's store: registers the
// catalogue with the store, listens to it and turns its notifications into the game's outcome
// types, delivered through the builder's callbacks. One object per run (GetInstance); the store
// defaults to the local stand-in (TestStore).
class IAPController {
 public:
  IAPController();
  ~IAPController();

  static IAPController& GetInstance();

  // The platform store; nullptr puts the stand-in back. Set before Initialize.
  void SetStore(std::shared_ptr<IStore> store);
  IStore& store();

  // Nothing once the store is initialised; otherwise copies the builder's callbacks, registers its
  // products (once per store id) and starts the store's initialisation.
  void Initialize(const IAPBuilder& iAPBuilder);
  bool IsInitialized() const { return initialized_; }

  bool PurchaseProduct(const std::string& productID);
  bool RestoreTransactions();
  std::optional<StoreProduct> GetProduct(const std::string& productID) const;
  std::string GetLocalizedTitle(const std::string& productID) const;
  std::string GetLocalizedDescription(const std::string& productID) const;
  std::string GetLocalizedPriceString(const std::string& productID) const;
  bool IsProductPurchased(const std::string& productID) const;

  // The store's notifications.
  void OnInitialized();
  void OnInitializeFailed(int error, const std::string& message);
  void OnInitializeFailed(int error);
  PurchaseProcessingResult ProcessPurchase(const StorePurchase& e);
  void OnPurchaseFailed(const std::string& productId, int reason);
  void OnDeferred(const std::string& productId);
  void OnTransactionsRestored(bool success);

  // Maps a store failure reason to the status of the same number (7 for any other).
  static PurchaseCompletionStatus StatusForReason(int reason);

 private:
  void PurchaseCompleteCallback(const PurchaseOutcome& outcome);

  std::function<void(IAPInitializationStatus)> OnInitializedCallback;
  std::function<void(bool)> OnTransactionRestoredCallback;
  std::function<PurchaseRecord(const PurchaseOutcome&)> OnPurchaseCompleteCallback;
  std::shared_ptr<IStore> store_;
  std::shared_ptr<IStoreListener> listener_;
  bool initializing_ = false;
  bool initialized_ = false;
  bool deferredSeen_ = false;
};

}  // namespace Tovrik
