/*
 * Takes simulated payments, keeps them in a JSON file and tells the game's listener about them
 * through a queue drained once a frame. A purchase gets its outcome from a script or from the
 * sheet's buttons, and either way ends in Apply, which records a payment through Pay and queues
 * Deliver. The payment then stays in unconfirmed_ until Consume removes it, because the listener
 * answered Complete or later called ConfirmPendingPurchase; a non-consumable moves to owned_ at
 * that point. Purchases are accepted once the task queued by Initialize has run.
 */
#include "src/services/standins/store/TestStore.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "src/core/FileText.h"
#include "src/core/JsonRead.h"
#include "src/services/purchases/IAPCatalogue.h"
#include "src/services/standins/store/StoreConfirmDialog.h"

namespace Tovrik {

namespace {

// Reasons passed as plain numbers to OnPurchaseFailed, so changing one changes what the listener
// is told.
constexpr int kPurchasingUnavailable = 0;
constexpr int kExistingPurchasePending = 1;
constexpr int kProductUnavailable = 2;
constexpr int kUserCancelled = 4;
constexpr int kDuplicateTransaction = 6;

// Draws 32 hex digits from the run's random generator. Without a running process there is no
// generator, and the fixed "0" lets a store still be built and loaded.
std::string Token() {
  static constexpr char kHex[] = "0123456789abcdef";
  if (!engine::Process::Running()) return "0";
  auto& random = engine::Process::Current().random();
  std::string token;
  for (int i = 0; i < 32; ++i) token += kHex[random.Range(0, 16)];
  return token;
}

// The number of a transaction id of this store ("TEST.<n>").
std::optional<std::int64_t> TransactionNumber(const std::string& transactionId) {
  constexpr std::string_view kPrefix = "TEST.";
  if (!transactionId.starts_with(kPrefix)) return std::nullopt;
  std::int64_t number = 0;
  const char* begin = transactionId.data() + kPrefix.size();
  const char* end = transactionId.data() + transactionId.size();
  // The whole rest of the id must be a number that fits: "TEST.12" gives 12, while "TEST.",
  // "TEST.12a" and a number too large for 64 bits give nothing.
  const auto [ptr, ec] = std::from_chars(begin, end, number);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

// The counter after `number`; it stops at the largest number instead of wrapping round.
std::int64_t NextAfter(std::int64_t number) {
  return number < std::numeric_limits<std::int64_t>::max() ? number + 1 : number;
}

// A receipt in the shape stores give them, with a purchase token made up for it.
std::string Receipt(const std::string& transactionId) {
  return nlohmann::json{
      {"Store", "TestStore"}, {"TransactionID", transactionId}, {"Payload", "token-" + Token()}}
      .dump();
}

}  // namespace

TestStore::TestStore()
    : TestStore(engine::Process::Current().platform().PersistentDataPath() / kStateFile) {}

// The file is read before the frame system is added, so the first RunQueued already sees the kept
// transactions. Without a running process no system is added and queued notifications are not run.
TestStore::TestStore(std::filesystem::path stateFile) : file_(std::move(stateFile)) {
  Load();
  if (engine::Process::Running()) {
    loop_ = &engine::Process::Current().loop();
    system_ = loop_->AddSystem(engine::FramePhase::AfterUpdate, [this] { RunQueued(); });
  }
}

// Writes a change still pending, then sets the alive flag to false before closing the sheet, so
// that a late answer from it is ignored.
TestStore::~TestStore() {
  SaveIfDirty();
  *alive_ = false;
  // The store may outlive its run. system_ means something only to the loop that issued it, so it
  // is not removed from the loop of a later run.
  if (loop_ && engine::Process::Running() && &engine::Process::Current().loop() == loop_) {
    loop_->RemoveSystem(system_);
    StoreConfirmDialog::Close(dialog_);
  }
}

// Used up by the next Initialize; a second call before that replaces the first.
void TestStore::FailNextInitialization(int reason, std::string message, bool withMessage) {
  initFailure_ = InitFailure{reason, std::move(message), withMessage};
}

// Scripts are used in the order they were added, one for each purchase that passes the checks of
// InitiatePurchase.
void TestStore::ScriptNext(Script script) {
  scripts_.push_back(script);
}

void TestStore::SetRestoreStarts(StoreExtension extension, bool starts) {
  restoreStarts_[extension] = starts;
}

// Skips unconfirmed_ and delivery, so the listener hears nothing; the game sees the product
// through GetProduct or a restore. If the write fails, dirty_ stays set and RunQueued tries again.
void TestStore::SetOwned(const std::string& productId) {
  if (IsOwned(productId)) return;
  owned_.push_back(NewTransaction(productId));
  dirty_ = true;
  SaveIfDirty();
}

bool TestStore::IsOwned(const std::string& productId) const {
  return std::any_of(owned_.begin(), owned_.end(),
                     [&](const Paid& paid) { return paid.productId == productId; });
}

std::vector<std::string> TestStore::UnconfirmedTransactions() const {
  std::vector<std::string> ids;
  for (const auto& paid : unconfirmed_) ids.push_back(paid.transactionId);
  return ids;
}

bool TestStore::DialogOpen() const {
  return static_cast<bool>(dialog_);
}

// The id is copied because the reset destroys it. inFlight_ is cleared before the sheet closes,
// otherwise RunQueued would find a purchase without a sheet and cancel it.
void TestStore::Confirm() {
  if (!inFlight_) return;
  const std::string productId = *inFlight_;
  inFlight_.reset();
  StoreConfirmDialog::Close(dialog_);
  Apply(productId, Script{Outcome::Succeed});
}

void TestStore::Cancel() {
  if (!inFlight_) return;
  const std::string productId = *inFlight_;
  inFlight_.reset();
  StoreConfirmDialog::Close(dialog_);
  Apply(productId, Script{Outcome::Fail, kUserCancelled});
}

// Ends a purchase left waiting by Outcome::Defer. An approved one still goes through Pay, so it
// can be refused if the file cannot be written. The waiting state is held in memory only and does
// not survive a restart.
void TestStore::ResolveDeferred(bool paid, int reason) {
  if (!deferred_) return;
  const std::string productId = *deferred_;
  deferred_.reset();
  Apply(productId, paid ? Script{Outcome::Succeed} : Script{Outcome::Fail, reason});
}

void TestStore::Initialize(std::vector<StoreProductDefinition> products,
                           std::weak_ptr<IStoreListener> listener) {
  listener_ = std::move(listener);
  products_.clear();
  for (const auto& product : products) products_[product.id] = product.type;
  // The failure is taken out before it is reported, so a later Initialize can succeed. This branch
  // leaves initialized_ as it was.
  if (initFailure_) {
    const InitFailure failure = *initFailure_;
    initFailure_.reset();
    Later([this, failure] {
      auto l = listener_.lock();
      if (!l) return;
      if (failure.withMessage) {
        l->OnInitializeFailed(failure.reason, failure.message);
      } else {
        l->OnInitializeFailed(failure.reason);
      }
    });
    return;
  }
  // initialized_ changes when the task runs, not when Initialize is called, so a first purchase
  // asked for in between is refused as unavailable. The loop below walks a copy because Deliver
  // can consume a purchase and erase it from unconfirmed_.
  Later([this] {
    initialized_ = true;
    if (auto l = listener_.lock()) l->OnInitialized();
    // What was paid and never consumed comes again.
    for (const auto& paid : std::vector<Paid>(unconfirmed_)) Deliver(paid, false);
  });
}

void TestStore::InitiatePurchase(const std::string& productId) {
  // Refusals are queued too, so the listener is not called from inside InitiatePurchase.
  auto fail = [this, productId](int reason) {
    Later([this, productId, reason] {
      if (auto l = listener_.lock()) l->OnPurchaseFailed(productId, reason);
    });
  };
  // These checks come before the scripts, so a refused purchase leaves the next script in place
  // for a later one.
  if (!initialized_ || products_.count(productId) == 0) return fail(kProductUnavailable);
  if (inFlight_ || deferred_) return fail(kExistingPurchasePending);
  // Consumables may be bought again and again; only an owned non-consumable is a duplicate.
  if (NonConsumable(productId) && IsOwned(productId)) return fail(kDuplicateTransaction);
  if (!scripts_.empty()) {
    const Script script = scripts_.front();
    scripts_.pop_front();
    return Apply(productId, script);
  }
  // A product the catalogue lacks can still be bought: the sheet then shows its id as the name and
  // an empty price.
  const auto unit = IAPCatalogue::Current().FindByIdentifier(productId);
  const std::string name = unit ? unit->strDisplayName : productId;
  const std::string price = unit ? "$" + unit->price_current : "";
  inFlight_ = productId;
  // The sheet's callback holds a bare `this`, so it checks the alive flag before touching the
  // store.
  std::weak_ptr<bool> alive = alive_;
  dialog_ = StoreConfirmDialog::Open(name, price, [this, alive](bool confirmed) {
    if (!alive.lock() || !*alive.lock()) return;
    confirmed ? Confirm() : Cancel();
  });
}

void TestStore::Apply(const std::string& productId, Script script) {
  switch (script.outcome) {
    case Outcome::Succeed:
    case Outcome::DeliverTwice: {
      // The payment is on file before any delivery is queued. For DeliverTwice both tasks carry
      // the same transaction id, and if the first delivery is completed, the second finds nothing
      // left to consume.
      const auto paid = Pay(productId);
      if (!paid) return Refuse(productId);
      Later([this, paid = *paid] { Deliver(paid, false); });
      if (script.outcome == Outcome::DeliverTwice)
        Later([this, paid = *paid] { Deliver(paid, false); });
      break;
    }
    // The payment stays in unconfirmed_, from where the next successful Initialize delivers it.
    case Outcome::Interrupt:
      Pay(productId);  // the game is gone: nobody hears whether it was taken
      break;
    // Nothing is paid or written yet; deferred_ blocks further purchases until ResolveDeferred
    // clears it.
    case Outcome::Defer:
      deferred_ = productId;
      Later([this, productId] {
        if (auto l = listener_.lock()) l->OnDeferred(productId);
      });
      break;
    case Outcome::Fail:
      Later([this, productId, reason = script.reason] {
        if (auto l = listener_.lock()) l->OnPurchaseFailed(productId, reason);
      });
      break;
  }
}

// With nextTransaction_ at 7 this makes "TEST.7" and leaves 8. The caller has to keep the
// transaction and save the file.
TestStore::Paid TestStore::NewTransaction(const std::string& productId) {
  Paid paid;
  paid.productId = productId;
  paid.transactionId = "TEST." + std::to_string(nextTransaction_);
  nextTransaction_ = NextAfter(nextTransaction_);
  paid.receipt = Receipt(paid.transactionId);
  return paid;
}

std::optional<TestStore::Paid> TestStore::Pay(const std::string& productId) {
  // Remembered so that a refused payment gives its number back.
  const std::int64_t counter = nextTransaction_;
  Paid paid = NewTransaction(productId);
  // Added before Save, because Write takes its content from unconfirmed_.
  unconfirmed_.push_back(paid);
  if (const auto problem = Save()) {
    // A payment the store cannot keep would be lost with the next start: it is not taken.
    unconfirmed_.pop_back();
    nextTransaction_ = counter;
    spdlog::error(
        "[store] purchase of {} refused: the test store file {} cannot be written ({}); "
        "nothing is charged",
        productId, file_.string(), *problem);
    return std::nullopt;
  }
  lastTransaction_ = paid.transactionId;
  return paid;
}

void TestStore::Refuse(const std::string& productId) {
  Later([this, productId] {
    if (auto l = listener_.lock()) l->OnPurchaseFailed(productId, kPurchasingUnavailable);
  });
}

void TestStore::Deliver(const Paid& paid, bool restored) {
  // Without a listener a new payment is neither counted nor consumed, and waits in unconfirmed_
  // for the next Initialize.
  auto listener = listener_.lock();
  if (!listener) return;
  ++deliveries_;
  delivered_[paid.transactionId] = paid;
  const auto result = listener->ProcessPurchase(
      StorePurchase{paid.productId, paid.transactionId, paid.receipt, restored});
  // Any other answer leaves the purchase open until ConfirmPendingPurchase. A restored purchase
  // comes from owned_, so there is normally nothing to consume for it.
  if (result == PurchaseProcessingResult::Complete) Consume(paid.transactionId);
}

// Writes at once instead of waiting for the end of the frame; an id that is not open changes
// nothing.
void TestStore::ConfirmPendingPurchase(const std::string& transactionId) {
  Consume(transactionId);
  SaveIfDirty();
}

void TestStore::Consume(const std::string& transactionId) {
  const auto it = std::find_if(unconfirmed_.begin(), unconfirmed_.end(), [&](const Paid& paid) {
    return paid.transactionId == transactionId;
  });
  if (it == unconfirmed_.end()) return;
  // Copied to owned_ before the erase, which invalidates `it`. The ownership check keeps a product
  // from being listed twice.
  if (NonConsumable(it->productId) && !IsOwned(it->productId)) owned_.push_back(*it);
  unconfirmed_.erase(it);
  SaveLater();
}

void TestStore::RestoreTransactions(StoreExtension extension, std::function<void(bool)> done) {
  const auto it = restoreStarts_.find(extension);
  // An extension without an entry in restoreStarts_ counts as starting.
  const bool starts = it == restoreStarts_.end() || it->second;
  // Queued ahead of the deliveries, so the caller learns that the restore has started before the
  // first restored purchase arrives.
  Later([this, starts, done = std::move(done)] {
    if (done) done(starts);
  });
  // On this desktop stand-in the Google Play extension is the one that holds the purchases.
  if (!starts || extension != StoreExtension::GooglePlay) return;
  // Each task holds its own copy, so the restore covers what was owned at the time of the call.
  for (const auto& paid : owned_) {
    Later([this, paid] { Deliver(paid, true); });
  }
}

std::optional<StoreProduct> TestStore::GetProduct(const std::string& productId) const {
  if (!initialized_ || products_.count(productId) == 0) return std::nullopt;
  StoreProduct product;
  product.id = productId;
  if (const auto unit = IAPCatalogue::Current().FindByIdentifier(productId)) {
    product.localizedPriceString = "$" + unit->price_current;
    product.localizedTitle = unit->strDisplayName;
    product.localizedDescription = unit->strDisplayName;
  }
  // A payment still unconfirmed does not count as a receipt here; only owned products do.
  product.hasReceipt = IsOwned(productId);
  return product;
}

// Relies on the product list of the last Initialize; a product missing from it counts as not
// non-consumable.
bool TestStore::NonConsumable(const std::string& productId) const {
  const auto it = products_.find(productId);
  return it != products_.end() && it->second == StoreProductType::NonConsumable;
}

void TestStore::Later(std::function<void()> task) {
  queue_.push_back(std::move(task));
}

void TestStore::RunQueued() {
  // A sheet closed from outside (its object destroyed) counts as a cancel.
  if (inFlight_ && !dialog_) Cancel();
  std::deque<std::function<void()>> tasks;
  // Tasks queued by the running ones land in the emptied queue_ and wait for the next frame, and
  // the loop's container is not changed under it.
  tasks.swap(queue_);
  const std::weak_ptr<bool> alive = alive_;
  for (auto& task : tasks) {
    // A listener may destroy the store from within a task, so the flag is checked through a local
    // weak pointer before each one.
    if (!alive.lock() || !*alive.lock()) return;
    task();
  }
  SaveIfDirty();
}

// dirty_ stays set after a failed write, which makes RunQueued repeat it each frame; failing_
// limits the error to one log line until a write succeeds.
void TestStore::SaveIfDirty() {
  if (!dirty_) return;
  const auto problem = Save();
  if (!problem || failing_) return;
  // Kept in memory and written after a later frame: the store never delivers a consumed purchase
  // again in this run, and one delivered again after a restart is known by its transaction id.
  failing_ = true;
  spdlog::error(
      "[store] test store file {} not written ({}); its change is kept for this run and "
      "written once the file takes it",
      file_.string(), *problem);
}

void TestStore::Load() {
  std::ifstream in(file_);
  // A file that cannot be opened, as on a first start, leaves the empty defaults without a
  // message.
  if (!in) return;
  try {
    const auto state = nlohmann::json::parse(in);
    nextTransaction_ = std::max<std::int64_t>(1, JsonRead::Int64(state, "nextTransaction", 1));
    // A transaction is one purchase: a repeat of one already read is the same purchase again.
    std::set<std::string> seen;
    int repeats = 0;
    auto read = [&seen, &repeats](const nlohmann::json& list, std::vector<Paid>& into) {
      for (const auto& item : list) {
        const auto transaction = item.at("transaction").get<std::string>();
        if (!seen.insert(transaction).second) {
          ++repeats;
          continue;
        }
        into.push_back(
            Paid{item.at("product").get<std::string>(), transaction, Receipt(transaction)});
      }
    };
    // Read before "owned", so a transaction found in both lists stays unconfirmed and is delivered
    // again.
    read(state.value("unconfirmed", nlohmann::json::array()), unconfirmed_);
    read(state.value("owned", nlohmann::json::array()), owned_);
    if (repeats > 0)
      spdlog::warn("[store] test store file {} lists {} transactions more than once; kept once",
                   file_.string(), repeats);
    // A counter lost or behind the kept transactions never hands out one of their ids again.
    for (const auto* list : {&unconfirmed_, &owned_}) {
      for (const auto& paid : *list) {
        const auto number = TransactionNumber(paid.transactionId);
        // With a stored counter of 3 and a kept "TEST.7", the next id becomes "TEST.8".
        if (number && *number >= nextTransaction_) nextTransaction_ = NextAfter(*number);
      }
    }
  } catch (const nlohmann::json::exception& e) {
    spdlog::error("[store] test store file {} unreadable ({}); starting empty", file_.string(),
                  e.what());
    // The error can strike after some entries were read, so both lists are emptied rather than
    // kept in part.
    unconfirmed_.clear();
    owned_.clear();
  }
}

// The flags change only after a successful write. Write stores the complete state, so any save,
// including the one in Pay, also covers pending consumptions.
std::optional<std::string> TestStore::Save() {
  auto problem = Write();
  if (problem) return problem;
  if (failing_) spdlog::info("[store] test store file {} written again", file_.string());
  failing_ = false;
  dirty_ = false;
  ++saves_;
  return std::nullopt;
}

std::optional<std::string> TestStore::Write() const {
  auto write = [](const std::vector<Paid>& list) {
    auto array = nlohmann::json::array();
    // Receipts are not kept: each delivery gets a fresh one.
    for (const auto& paid : list) {
      array.push_back(
          nlohmann::json{{"product", paid.productId}, {"transaction", paid.transactionId}});
    }
    return array;
  };
  // These keys and those of the entries must match what Load reads.
  const nlohmann::json state{{"nextTransaction", nextTransaction_},
                             {"unconfirmed", write(unconfirmed_)},
                             {"owned", write(owned_)}};
  return FileText::Replace(file_, state.dump(2));
}

}  // namespace Tovrik
