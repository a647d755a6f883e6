#pragma once

namespace Tovrik {

// The outcome every purchase callback receives.
enum class PurchaseCompletionStatus {
  FailedDueToPurchasingUnavailable = 0,
  FailedDueToExistingPurchasePending = 1,
  FailedDueToProductUnavailable = 2,
  FailedDueToSignatureInvalid = 3,
  FailedDueToUserCancelled = 4,
  FailedDueToPaymentDeclined = 5,
  FailedDueToDuplicateTransaction = 6,
  FailedDueToUnknown = 7,
  Success = 8,
};

// The outcome of the store's initialisation.
enum class IAPInitializationStatus {
  FailedDueToPurchasingUnavailable = 0,
  FailedDueToNoProductsAvailable = 1,
  FailedDueToAppNotKnown = 2,
  Success = 3,
};

}  // namespace Tovrik
