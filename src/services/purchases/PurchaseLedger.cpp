/*
 * Keeps purchases as rows whose state moves once, from pending to granted or dropped. Record
 * inserts a pending row and Settle, which serves Grant and Drop, moves it on; each does so in one
 * transaction with the caller's own writes, so an early return or a database exception undoes them
 * together. Both then go through MirrorChanged, which rewrites the preference at once or leaves it
 * to EndBatch. Callers come in through Current(), which brings the mirror up to date on first use.
 */
#include "src/services/purchases/PurchaseLedger.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <random>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/StorageFaults.h"
#include "src/data/db/Transaction.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/purchases/PurchaseSteps.h"

namespace Tovrik {

namespace {

// These numbers are stored in the state column, and the SQL below writes pending as a literal 0,
// so renumbering them would misread existing rows and break the queries.
constexpr int kPending = 0;
constexpr int kGranted = 1;
constexpr int kDropped = 2;

// Ends inside the WHERE clause on purpose: callers append " AND ..." or " ORDER BY ..." to it.
// ReadEntry reads the columns by position, so a change to their order here must be made there too.
constexpr const char* kSelectPending =
    "SELECT seq, transaction_id, product_id, inapp_key, resources, creature, noads, restored"
    " FROM iap_purchases WHERE state = 0";

PurchaseLedger::Entry ReadEntry(SQLite::Statement& row) {
  PurchaseLedger::Entry entry;
  entry.seq = row.getColumn(0).getInt64();
  entry.transactionId = row.getColumn(1).getString();
  entry.productId = row.getColumn(2).getString();
  entry.grant.inAppName = row.getColumn(3).getString();
  entry.grant.resources = row.getColumn(4).getString();
  entry.grant.creatureId = row.getColumn(5).getInt();
  entry.grant.noAds = row.getColumn(6).getInt() != 0;
  entry.restored = row.getColumn(7).getInt() != 0;
  return entry;
}

}  // namespace

PurchaseLedger& PurchaseLedger::Current() {
  auto& ledger = core::ProcessSingleton<PurchaseLedger>::Get();
  ledger.EnsureTable();
  return ledger;
}

std::string PurchaseLedger::LocalTransactionId() {
  // Drawn from the system's entropy, never from the game's seeded random: two purchases of a run,
  // or of two runs started with the same seed, must never share an id, or the second would be
  // taken for a redelivery of the first. The wall-clock time in front keeps ids of different
  // moments apart even if the entropy source were poor.
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device entropy;
  std::string id = "local-" +
                   std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count()) +
                   "-";
  for (int word = 0; word < 4; ++word) {
    // Each word gives eight hex digits, lowest four bits first: 0x1234abcd is appended as
    // "dcba4321". Four words make 32 digits.
    std::uint32_t bits = entropy();
    for (int i = 0; i < 8; ++i, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

void PurchaseLedger::EnsureTable() {
  // The table ships with the player file (and is added to older files when they are opened).
  if (ready_) return;
  // Set before the sync, so the first-use sync is tried once per ledger; if the table cannot be
  // read then, the next change to the list rewrites the mirror.
  ready_ = true;
  SyncPreference();
}

PurchaseLedger::Recorded PurchaseLedger::Record(const std::string& transactionId,
                                                const std::string& productId,
                                                const PurchaseGrant& grant, bool restored,
                                                const std::function<void()>& alsoWrite,
                                                std::int64_t* seq) {
  try {
    auto& player = DatabaseManager::Player();
    db::Transaction tx(player);
    SQLite::Statement insert(player,
                             "INSERT OR IGNORE INTO iap_purchases (transaction_id, product_id,"
                             " inapp_key, resources, creature, noads, restored, state, received_at)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)");
    insert.bind(1, transactionId);
    insert.bind(2, productId);
    insert.bind(3, grant.inAppName);
    insert.bind(4, grant.resources);
    insert.bind(5, grant.creatureId);
    insert.bind(6, grant.noAds ? 1 : 0);
    insert.bind(7, restored ? 1 : 0);
    insert.bind(8, static_cast<std::int64_t>(AppDelegate::GetTime()));
    // No inserted row means the insert was ignored because the transaction is already recorded.
    // Returning here leaves seq untouched, skips alsoWrite and commits nothing.
    if (insert.exec() == 0) return Recorded::Duplicate;
    if (seq) *seq = player.getLastInsertRowid();
    if (alsoWrite) alsoWrite();
    MirrorChanged();  // the pending list's mirror in the same commit (once for a batch)
    PurchaseSteps::At("recording");
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[purchases] purchase of {} not recorded: {}", productId, e.what());
    db::StorageFaults::Raise("the purchase was not saved in", db::StorageFaults::PlayerFile(), e);
    return Recorded::Failed;
  }
  PurchaseSteps::At("recorded");
  return Recorded::New;
}

// Returns the entries oldest first. A database error is logged and ends the reading with what was
// collected so far, so an empty result does not prove that nothing is pending.
std::vector<PurchaseLedger::Entry> PurchaseLedger::Pending() {
  std::vector<Entry> entries;
  try {
    SQLite::Statement query(DatabaseManager::Player(),
                            std::string(kSelectPending) + " ORDER BY seq");
    while (query.executeStep()) entries.push_back(ReadEntry(query));
  } catch (const SQLite::Exception& e) {
    spdlog::error("[purchases] pending purchases not readable: {}", e.what());
  }
  return entries;
}

// Picks the lowest seq, so repeated purchases of one product are settled in the order they were
// recorded. No match and a failed read both give nullopt.
std::optional<PurchaseLedger::Entry> PurchaseLedger::FirstPending(const std::string& productId) {
  try {
    SQLite::Statement query(
        DatabaseManager::Player(),
        std::string(kSelectPending) + " AND product_id = ? ORDER BY seq LIMIT 1");
    query.bind(1, productId);
    if (query.executeStep()) return ReadEntry(query);
  } catch (const SQLite::Exception& e) {
    spdlog::error("[purchases] pending purchases not readable: {}", e.what());
  }
  return std::nullopt;
}

// An entry that was already granted or dropped is not found either, since the query accepts
// pending rows only.
std::optional<PurchaseLedger::Entry> PurchaseLedger::PendingEntry(std::int64_t seq) {
  try {
    SQLite::Statement query(DatabaseManager::Player(),
                            std::string(kSelectPending) + " AND seq = ?");
    query.bind(1, seq);
    if (query.executeStep()) return ReadEntry(query);
  } catch (const SQLite::Exception& e) {
    spdlog::error("[purchases] pending purchases not readable: {}", e.what());
  }
  return std::nullopt;
}

// Marks the row first and credits second. The update matches only while state is 0, so a second
// call for the same seq changes no row and returns NotPending before the credit can run; this is
// what keeps a purchase from being granted twice.
PurchaseLedger::Settled PurchaseLedger::Settle(std::int64_t seq, int state,
                                               const std::function<bool()>& credit) {
  try {
    auto& player = DatabaseManager::Player();
    db::Transaction tx(player);
    SQLite::Statement mark(player,
                           "UPDATE iap_purchases SET state = ?, settled_at = ?"
                           " WHERE seq = ? AND state = 0");
    mark.bind(1, state);
    mark.bind(2, static_cast<std::int64_t>(AppDelegate::GetTime()));
    mark.bind(3, seq);
    if (mark.exec() == 0) return Settled::NotPending;
    if (credit && !credit()) return Settled::Failed;  // rolled back with the mark
    MirrorChanged();  // the pending list's mirror in the same commit (once for a batch)
    PurchaseSteps::At("granting");
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[purchases] pending purchase {} not settled: {}", seq, e.what());
    db::StorageFaults::Raise("the purchase was not saved in", db::StorageFaults::PlayerFile(), e);
    return Settled::Failed;
  }
  PurchaseSteps::At("granted");
  return Settled::Done;
}

PurchaseLedger::Settled PurchaseLedger::Grant(std::int64_t seq,
                                              const std::function<bool()>& credit) {
  const Settled settled = Settle(seq, kGranted, credit);
  // Needed only when a credit was given: without one, no goods in memory were touched. NotPending
  // needs no reload either, because the credit never ran.
  if (settled == Settled::Failed && credit) {
    // The wallet and the creature list may have run ahead of the rows that were rolled back.
    ResourcesData::sharedManager().LoadData();
    ProductData::ReloadProductData();
  }
  return settled;
}

PurchaseLedger::Settled PurchaseLedger::Drop(std::int64_t seq) {
  return Settle(seq, kDropped, {});
}

void PurchaseLedger::MirrorChanged() {
  // Inside a batch the change is only noted, so dropping ten entries rewrites the preference once
  // and not ten times.
  if (batch_ > 0) {
    mirrorDirty_ = true;
  } else {
    SyncPreference();
  }
}

void PurchaseLedger::EndBatch() {
  // The first test keeps an unmatched call from taking the depth below zero. With two nested
  // batches the inner end lowers the depth from 2 to 1 and writes nothing; the outer end reaches 0
  // and syncs if something changed.
  if (batch_ > 0 && --batch_ == 0 && mirrorDirty_) SyncPreference();
}

void PurchaseLedger::SyncPreference() {
  mirrorDirty_ = false;
  std::string joined;
  try {
    SQLite::Statement query(DatabaseManager::Player(),
                            "SELECT product_id FROM iap_purchases WHERE state = 0 ORDER BY seq");
    while (query.executeStep()) {
      // The comma goes before every id but the first, and repeats are kept: pending a, b, a
      // becomes "a,b,a".
      if (!joined.empty()) joined += ",";
      joined += query.getColumn(0).getString();
    }
  } catch (const SQLite::Exception& e) {
    spdlog::error("[purchases] pending purchases not readable: {}", e.what());
    return;  // the mirror keeps what it last showed
  }
  // An empty list removes the key and does not store an empty string. Otherwise the preference is
  // written only when the text differs, which spares a write when nothing changed.
  if (joined.empty()) {
    if (engine::PlayerPrefs::HasKey(kPendingKey)) engine::PlayerPrefs::DeleteKey(kPendingKey);
  } else if (engine::PlayerPrefs::GetString(kPendingKey) != joined) {
    engine::PlayerPrefs::SetString(kPendingKey, joined);
  }
}

}  // namespace Tovrik
