#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/services/purchases/PurchaseGrant.h"

namespace Tovrik {

// The record of every purchase the store delivered, in the player file (table "iap_purchases"),
// and so the true pending-reward list: a purchase is written here, with what it grants, before the
// store may consume it, and it leaves the pending list in the same transaction as its grant. A
// redelivery of a transaction already recorded is recognised by its transaction id.
//
// The preference "RewardPendingProductIDs" mirrors the pending product ids (joined by ",", in the
// order received; absent when none) after every change, or once at the end of a batch of changes
// (Batch), and at the first use in a run. Nothing is granted from the preference.
class PurchaseLedger {
 public:
  static constexpr const char* kPendingKey = "RewardPendingProductIDs";

  struct Entry {
    std::int64_t seq = 0;
    std::string transactionId;
    std::string productId;
    PurchaseGrant grant;
    bool restored = false;
  };
  enum class Recorded { New, Duplicate, Failed };
  enum class Settled { Done, NotPending, Failed };

  static PurchaseLedger& Current();
  // A transaction id of our own, for a purchase the store named none for.
  static std::string LocalTransactionId();

  // Writes a delivered purchase as pending and gives its entry number in `seq`. `alsoWrite` runs
  // inside the same transaction (the purchase record of the event log); it does not run for a
  // duplicate.
  Recorded Record(const std::string& transactionId, const std::string& productId,
                  const PurchaseGrant& grant, bool restored,
                  const std::function<void()>& alsoWrite = {}, std::int64_t* seq = nullptr);

  std::vector<Entry> Pending();
  std::optional<Entry> FirstPending(const std::string& productId);
  std::optional<Entry> PendingEntry(std::int64_t seq);

  // Takes a pending entry off the list and runs `credit` in one transaction of the player file; a
  // credit that returns false rolls both back. Joins the caller's transaction when one is open.
  Settled Grant(std::int64_t seq, const std::function<bool()>& credit);
  // Takes a pending entry off the list without crediting it (its grant happened elsewhere, or there
  // is nothing to grant).
  Settled Drop(std::int64_t seq);

  // Rewrites the preference mirror from the table.
  void SyncPreference();

  // While one is open, the mirror follows the changes once, when the outermost one ends.
  void BeginBatch() { ++batch_; }
  void EndBatch();
  class Batch {
   public:
    explicit Batch(PurchaseLedger& ledger) : ledger_(ledger) { ledger_.BeginBatch(); }
    ~Batch() { ledger_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PurchaseLedger& ledger_;
  };

 private:
  void EnsureTable();
  Settled Settle(std::int64_t seq, int state, const std::function<bool()>& credit);
  void MirrorChanged();
  bool ready_ = false;
  int batch_ = 0;
  bool mirrorDirty_ = false;
};

}  // namespace Tovrik
