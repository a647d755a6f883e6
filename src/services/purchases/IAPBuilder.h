#pragma once

#include <functional>
#include <string>

#include "src/services/purchases/IAPProduct.h"
#include "src/services/purchases/PurchaseCompletionStatus.h"

namespace Tovrik {

// One finished purchase as the store listener reports it. `receipt` holds the purchase token and is
// never logged; `transactionID` is empty for failures.
struct PurchaseOutcome {
  std::string productID;
  PurchaseCompletionStatus status = PurchaseCompletionStatus::FailedDueToUnknown;
  std::string receipt;
  std::string transactionID;
  bool restored = false;
};

// What the purchase service made of a successful purchase: newly recorded, a redelivery of one
// already recorded, or not recorded (the store must keep it and deliver it again).
enum class PurchaseRecord { New, Duplicate, NotRecorded };

// The set-up record the purchase service hands the store listener.
struct IAPBuilder {
  IAPProduct::List AllProducts;
  std::function<void(IAPInitializationStatus)> OnInitializedCallback;
  std::function<void(bool)> OnTransactionRestoredCallback;
  // For a success, answers how it was recorded; the store may consume it only once recorded.
  std::function<PurchaseRecord(const PurchaseOutcome&)> OnPurchaseCompleteCallback;
};

}  // namespace Tovrik
