/*
 * Answers and edits the pending-reward list by product id, while the ledger settles by entry
 * number. No state is kept here: the methods that remove one purchase look up the oldest pending
 * entry of the id and settle it by its seq.
 */
#include "src/services/purchases/IAPPendingRewardStatus.h"

#include "src/services/purchases/IAPCatalogue.h"
#include "src/services/purchases/PurchaseLedger.h"

namespace Tovrik {

bool IAPPendingRewardStatus::IsRewardPending() {
  return !PurchaseLedger::Current().Pending().empty();
}

bool IAPPendingRewardStatus::IsRewardPendingForProductID(const std::string& productD) {
  if (productD.empty()) return false;
  return PurchaseLedger::Current().FirstPending(productD).has_value();
}

std::vector<std::string> IAPPendingRewardStatus::GetRewardPendingProductIds() {
  std::vector<std::string> ids;
  for (const auto& entry : PurchaseLedger::Current().Pending()) ids.push_back(entry.productId);
  return ids;
}

void IAPPendingRewardStatus::SaveRewardPendingProductId(const std::string& productD) {
  if (productD.empty()) return;
  // Each call draws a fresh local id, so saving the same product twice lists it twice.
  PurchaseLedger::Current().Record(PurchaseLedger::LocalTransactionId(), productD,
                                   IAPCatalogue::Current().GrantOf(productD), false);
}

void IAPPendingRewardStatus::DeleteRewardPendingProductId(const std::string& productD) {
  if (productD.empty()) return;
  auto& ledger = PurchaseLedger::Current();
  // The empty credit marks the entry granted without crediting anything.
  if (const auto entry = ledger.FirstPending(productD)) ledger.Grant(entry->seq, {});
}

void IAPPendingRewardStatus::DeleteAllRewardPendingProductIds() {
  auto& ledger = PurchaseLedger::Current();
  // Pending() returns a copy, so dropping entries does not disturb the loop.
  for (const auto& entry : ledger.Pending()) ledger.Drop(entry.seq);
}

bool IAPPendingRewardStatus::GrantAndDeleteRewardPendingProductId(
    const std::string& productD, const std::function<bool()>& grant) {
  if (productD.empty()) return false;
  auto& ledger = PurchaseLedger::Current();
  const auto entry = ledger.FirstPending(productD);
  if (!entry) return false;
  // Only Done gives true; a refused grant, a database error or an entry settled since the lookup
  // gives false.
  return ledger.Grant(entry->seq, grant) == PurchaseLedger::Settled::Done;
}

}  // namespace Tovrik
