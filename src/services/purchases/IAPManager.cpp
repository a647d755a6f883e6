/*
 * Takes a purchase from the request to the credited reward. Init gives the catalogue and callbacks
 * to the controller; a delivery is then written to the ledger with its grant before the answer
 * that lets the store complete it is returned. A delayed coroutine tells the waiting caller, who
 * claims the entry, or grants it itself when nobody waits and the start-up leftovers are done. The
 * entry's sequence number ties these steps together, with 0 meaning that there is no entry to
 * grant.
 */
#include "src/services/purchases/IAPManager.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/events/PurchaseHooks.h"
#include "src/data/events/ResourceEventsManager.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/purchases/IAPCatalogue.h"
#include "src/services/purchases/IAPController.h"
#include "src/services/purchases/IAPNoAdsButton.h"

namespace Tovrik {

namespace {

// Runs the purchase record's write with the VIP points held back, so that the points are credited
// only once the record is committed (a crash in between loses the points, never doubles them).
class HeldVipPoints {
 public:
  HeldVipPoints() : hooks_(PurchaseHooks::Current()), real_(hooks_.setVIPPoint) {
    // The replacement hook points at this object, which is why copying is deleted. real_ is copied
    // before this line; otherwise Credit would call the replacement and only add to points_ again.
    hooks_.setVIPPoint = [this](int point) { points_ += point; };
  }
  // Puts the real hook back on every way out, exceptions included. Points not credited by then are
  // dropped, as after a duplicate or a failed record.
  ~HeldVipPoints() { hooks_.setVIPPoint = real_; }
  HeldVipPoints(const HeldVipPoints&) = delete;
  HeldVipPoints& operator=(const HeldVipPoints&) = delete;
  void Credit() {
    // Calls for 5 and 3 points reach the real hook as one call for 8. Clearing the sum keeps a
    // second Credit from adding them again.
    if (points_ != 0 && real_) real_(points_);
    points_ = 0;
  }

 private:
  PurchaseHooks& hooks_;
  std::function<void(int)> real_;
  int points_ = 0;
};

}  // namespace

IAPManager& IAPManager::GetInstance() {
  if (IAPManager* held = Instance()) return *held;
  engine::GameObject& object = engine::GameObject::Create("IAPManager");
  // Waiting callbacks and running coroutines live on this object, so it has to survive a scene
  // change in the middle of a purchase.
  engine::Process::Current().scenes().DontDestroyOnLoad(object);
  IAPManager& created = object.AddComponent<IAPManager>();
  core::SceneInstance<IAPManager>::Set(created);
  return created;
}

IAPManager* IAPManager::Instance() {
  return core::SceneInstance<IAPManager>::Get();
}

bool IAPManager::IsInitialized() {
  // Asks Instance, not GetInstance, so that a mere query never creates the manager.
  const IAPManager* manager = Instance();
  return manager && manager->initialized_;
}

std::string IAPManager::NoAdsProductID() {
  const IAPManager* manager = Instance();
  return manager ? manager->noAdsProductID_ : std::string();
}

void IAPManager::InstallLoaderSteps() {
  auto& steps = LoaderSteps::Current();
  // The manager is looked up when the step runs, so installing the steps does not create it.
  steps.initPurchases = [] { GetInstance().Init(); };
  steps.givePendingPurchases = [] { GetInstance().GivePendingRewardIfAvailable(); };
}

void IAPManager::Init() {
  // The first call leaves builder set, so later calls do nothing, whatever the store answered.
  if (initialized_ || builder) return;
  builder = std::make_unique<IAPBuilder>();
  builder->AllProducts = IAPCatalogue::Current().Products();
  builder->OnTransactionRestoredCallback = [this](bool success) {
    OnTransactionsRestored(success);
  };
  builder->OnInitializedCallback = [this](IAPInitializationStatus status) {
    OnInitializedCallback(status);
  };
  builder->OnPurchaseCompleteCallback = [this](const PurchaseOutcome& outcome) {
    return ProductPurchaseCompleteCallback(outcome);
  };
  noAdsProductID_.clear();
  // The first product whose name contains "noads" counts, with upper and lower case told apart. If
  // there is none the id stays empty, and IsNoAdsPurchased answers false.
  for (const auto& unit : builder->AllProducts) {
    if (unit->inAppName.find("noads") != std::string::npos) {
      noAdsProductID_ = unit->identifier;
      break;
    }
  }
  PurchaseLedger::Current();  // makes sure the pending list is readable before the store talks
  IAPController::GetInstance().Initialize(*builder);
  PurchaseCompleteCallbacks.clear();
}

// Starts the next frame's count at zero and closes the batch if this frame opened one. A frame
// with a single delivery opens none.
void IAPManager::LateUpdate() {
  deliveriesThisFrame_ = 0;
  if (!frameBatch_) return;
  frameBatch_ = false;
  PurchaseLedger::Current().EndBatch();
}

void IAPManager::OnDestroy() {
  // Closes a batch opened in the object's last frame, which would otherwise have no LateUpdate
  // left to end it.
  LateUpdate();
}

bool IAPManager::PurchaseProduct(const std::string& productID, PurchaseCallback callback) {
  // Checked before the map is touched, so a refused request leaves a callback already waiting for
  // this id in place.
  if (!initialized_) return false;
  PurchaseCompleteCallbacks[productID] = Request{std::move(callback), std::nullopt};
  return PurchaseProduct(productID);
}

bool IAPManager::PurchaseProduct(const std::string& productID, PurchaseCallback callback,
                                 PurchaseGrant offer) {
  if (!initialized_) return false;
  // Stored before the store is asked: a store may deliver inside the call, and GrantFor must then
  // find the offer.
  PurchaseCompleteCallbacks[productID] = Request{std::move(callback), std::move(offer)};
  return PurchaseProduct(productID);
}

bool IAPManager::PurchaseProduct(const std::string& productID) {
  return IAPController::GetInstance().PurchaseProduct(productID);
}

bool IAPManager::PurchaseNoAds(PurchaseCallback callback) {
  return PurchaseProduct(noAdsProductID_, std::move(callback));
}

bool IAPManager::IsNoAdsPurchased() const {
  return initialized_ && !noAdsProductID_.empty() &&
         IAPController::GetInstance().IsProductPurchased(noAdsProductID_);
}

bool IAPManager::RestoreTransactions() {
  return IAPController::GetInstance().RestoreTransactions();
}

const IAPProduct::List& IAPManager::GetAllInAppUnit() const {
  // The method returns a reference, so the empty list has to outlive the call.
  static const IAPProduct::List kNone;
  return builder ? builder->AllProducts : kNone;
}

IAPProduct::Ptr IAPManager::GetInAppUnit(const std::string& productID) const {
  for (const auto& unit : GetAllInAppUnit()) {
    if (unit->identifier == productID) return unit;
  }
  return nullptr;
}

std::string IAPManager::GetLocalizedPriceString(const std::string& productID) const {
  return IAPController::GetInstance().GetLocalizedPriceString(productID);
}

std::string IAPManager::GetLocalizedTitle(const std::string& productID) const {
  return IAPController::GetInstance().GetLocalizedTitle(productID);
}

std::string IAPManager::GetLocalizedDescription(const std::string& productID) const {
  return IAPController::GetInstance().GetLocalizedDescription(productID);
}

void IAPManager::OnInitializedCallback(IAPInitializationStatus status) {
  if (status == IAPInitializationStatus::Success) {
    // Set before the button is refreshed, because IsNoAdsPurchased answers false until then.
    initialized_ = true;
    IAPNoAdsButton::ShowOrHide();
    FirebaseManager::GetInstance().LogAnalyticsEvent("iap_InitSuccess");
  } else {
    FirebaseManager::GetInstance().LogAnalyticsEvent("iap_InitFail");
  }
}

void IAPManager::OnTransactionsRestored(bool success) {
  if (success) IAPNoAdsButton::ShowOrHide();
}

PurchaseGrant IAPManager::GrantFor(const std::string& productID) const {
  // An offer is found only while its request waits, since RespondToCaller erases the request.
  // Storing the grant in the ledger entry is what keeps the offer afterwards.
  const auto request = PurchaseCompleteCallbacks.find(productID);
  if (request != PurchaseCompleteCallbacks.end() && request->second.offer) {
    return *request->second.offer;
  }
  return IAPCatalogue::Current().GrantOf(productID);
}

PurchaseRecord IAPManager::RecordSuccess(const PurchaseOutcome& outcome, std::int64_t& seq) {
  const PurchaseGrant grant = GrantFor(outcome.productID);
  auto& catalogue = IAPCatalogue::Current();
  // The grant's own key comes first, because several products can share a store id and a look-up
  // by id returns only the first of them. The id serves when the key is empty or unknown.
  auto unit = grant.inAppName.empty() ? nullptr : catalogue.FindByKey(grant.inAppName);
  if (!unit) unit = catalogue.FindByIdentifier(outcome.productID);
  // A store that names no transaction cannot be told from a redelivery; count each delivery,
  // under an id of its own.
  const bool localId = outcome.transactionID.empty();
  std::string transaction = localId ? PurchaseLedger::LocalTransactionId() : outcome.transactionID;
  // Must exist before Record runs writeRecord, and live until the switch below has decided whether
  // the points count.
  HeldVipPoints vip;
  auto writeRecord = [&] {
    // A restore gives back what was owned already: no new purchase record and no VIP points.
    if (outcome.restored) return;
    // Leaving here is a normal return, not a failure, so the missing purchase record does not stop
    // Record from dealing with the pending entry.
    if (!unit) {
      spdlog::warn("[purchases] {} is not in the catalogue; no purchase record written",
                   outcome.productID);
      return;
    }
    ResourceEventsManager::SharedManager().CreateAndGetEventForInapp(
        *unit, AppDelegate::sharedManager().lastInAppClass);
  };
  auto recorded = PurchaseLedger::Current().Record(transaction, outcome.productID, grant,
                                                   outcome.restored, writeRecord, &seq);
  // Up to three fresh ids are drawn, so four attempts in all. An id that came from the store never
  // enters the loop: there, Duplicate really means a redelivery.
  for (int retry = 0; localId && recorded == PurchaseLedger::Recorded::Duplicate && retry < 3;
       ++retry) {
    // An id of our own is never a redelivery: should it ever meet a recorded one, draw again.
    recorded =
        PurchaseLedger::Current().Record(PurchaseLedger::LocalTransactionId(), outcome.productID,
                                         grant, outcome.restored, writeRecord, &seq);
  }
  switch (recorded) {
    case PurchaseLedger::Recorded::New:
      // Record has reported success by now, so the held points can go out. The other cases leave
      // them to be dropped by the destructor.
      vip.Credit();
      return PurchaseRecord::New;
    case PurchaseLedger::Recorded::Duplicate:
      spdlog::info("[purchases] {} delivered again; already recorded, nothing added",
                   outcome.productID);
      return PurchaseRecord::Duplicate;
    case PurchaseLedger::Recorded::Failed:
      break;
  }
  return PurchaseRecord::NotRecorded;
}

PurchaseRecord IAPManager::ProductPurchaseCompleteCallback(const PurchaseOutcome& outcome) {
  if (outcome.status != PurchaseCompletionStatus::Success) {
    LogPurchaseCompleteEvents(outcome.productID, outcome.status);
    // Sequence number 0 tells the coroutine that there is no ledger entry, so it neither remembers
    // one for a claim nor grants anything.
    StartCoroutine(RespondToCaller(outcome.productID, outcome.status, 0));
    return PurchaseRecord::NotRecorded;
  }
  // A store may deliver a whole backlog in one frame (purchases paid in earlier runs): the first
  // delivery updates the preference mirror at once, the others once at the end of the frame.
  if (deliveriesThisFrame_++ > 0 && !frameBatch_) {
    PurchaseLedger::Current().BeginBatch();
    frameBatch_ = true;
  }
  std::int64_t seq = 0;
  const PurchaseRecord record = RecordSuccess(outcome, seq);
  switch (record) {
    case PurchaseRecord::New:
      LogPurchaseCompleteEvents(outcome.productID, outcome.status);
      // Passing seq lets the caller claim this very purchase even when older ones of the same id
      // are still pending.
      StartCoroutine(RespondToCaller(outcome.productID, outcome.status, seq));
      break;
    case PurchaseRecord::Duplicate:
      // The first delivery answered already; a caller waiting now waits for its own purchase.
      break;
    case PurchaseRecord::NotRecorded:
      // The store keeps the purchase and delivers it again at a later start.
      StartCoroutine(
          RespondToCaller(outcome.productID, PurchaseCompletionStatus::FailedDueToUnknown, 0));
      break;
  }
  return record;
}

void IAPManager::LogPurchaseCompleteEvents(const std::string& productID,
                                           PurchaseCompletionStatus status, const std::string&) {
  auto& analytics = FirebaseManager::GetInstance();
  if (status == PurchaseCompletionStatus::Success) {
    analytics.LogAnalyticsEvent("iap_PurchaseSuccess", "product", productID);
  } else {
    analytics.LogAnalyticsEvent("iap_PurchaseFail", "product", productID);
  }
}

// The arguments are taken by value because the coroutine runs on after its caller has returned;
// references to the outcome's strings would dangle after the wait.
engine::Routine IAPManager::RespondToCaller(std::string productID, PurchaseCompletionStatus status,
                                            std::int64_t seq) {
  // The wait also lets ProductPurchaseCompleteCallback return its answer to the store before the
  // caller's callback runs.
  co_await engine::WaitForSecondsRealtime(kRespondDelay);
  PurchaseCallback callback;
  if (auto it = PurchaseCompleteCallbacks.find(productID); it != PurchaseCompleteCallbacks.end()) {
    // Moved out and erased before it is called, because the callback may request the same id
    // again; erasing afterwards would remove that new request.
    callback = std::move(it->second.callback);
    PurchaseCompleteCallbacks.erase(it);
  }
  if (callback) {
    // Written before the callback, which normally calls ClaimPurchase at once and needs the number
    // there.
    if (seq != 0) answered_[productID] = seq;
    callback(productID, status);
    co_return;
  }
  // Nobody waits (the store delivered it by itself): once this run's leftovers have been granted,
  // grant it now rather than at the next start.
  if (status == PurchaseCompletionStatus::Success && seq != 0 && leftoversGranted_) {
    // Looked up again because the entry may have been claimed during the wait. While
    // leftoversGranted_ is false it is left for GivePendingRewardIfAvailable.
    if (auto entry = PurchaseLedger::Current().PendingEntry(seq)) GrantEntry(*entry, true);
  }
}

std::optional<IAPManager::Claimed> IAPManager::ClaimPurchase(const std::string& productID) {
  auto& ledger = PurchaseLedger::Current();
  std::optional<PurchaseLedger::Entry> entry;
  // With entries 4 and 9 pending for one id and a callback that answered 9, the first claim takes
  // 9. The number is used once, so the next claim falls back to the oldest entry, 4.
  if (const auto it = answered_.find(productID); it != answered_.end()) {
    entry = ledger.PendingEntry(it->second);
    answered_.erase(it);
  }
  if (!entry) entry = ledger.FirstPending(productID);
  if (!entry) return std::nullopt;
  return GrantEntry(*entry, false);
}

std::optional<IAPManager::Claimed> IAPManager::GrantEntry(const PurchaseLedger::Entry& entry,
                                                          bool showOnHub, bool deferShow) {
  auto& ledger = PurchaseLedger::Current();
  // An entry without a grant could never be credited, so it is dropped rather than met again at
  // every start.
  if (entry.grant.Empty()) {
    spdlog::warn("[purchases] {} grants nothing known; taken off the pending list",
                 entry.productId);
    ledger.Drop(entry.seq);
    return std::nullopt;
  }
  auto& catalogue = IAPCatalogue::Current();
  std::optional<PurchaseGrant::Credited> credited;
  // The credit runs inside the ledger's own step, and returning false makes that step fail, so the
  // entry and its reward change together. credited is declared outside because the creature is
  // needed afterwards.
  const auto settled = ledger.Grant(entry.seq, [&] {
    credited = catalogue.Credit(entry.grant);
    return credited.has_value();
  });
  if (settled == PurchaseLedger::Settled::Failed) {
    spdlog::error("[purchases] {} not granted; it stays pending", entry.productId);
    return std::nullopt;
  }
  // Any result but Done means that this call credited nothing, so the caller gets nothing to show.
  if (settled != PurchaseLedger::Settled::Done || !credited) return std::nullopt;
  Claimed claimed{entry.productId, entry.grant, credited->creature};
  // The backlog defers this, because its outer transaction can still fail after the single entry
  // has succeeded.
  if (!deferShow) ShowGranted(claimed, showOnHub);
  return claimed;
}

void IAPManager::ShowGranted(const Claimed& claimed, bool onHub) {
  if (claimed.grant.noAds) IAPNoAdsButton::ShowOrHide();
  if (onHub) IAPCatalogue::Current().ShowOnHub(claimed.creature);
}

void IAPManager::GivePendingRewardIfAvailable() {
  auto& ledger = PurchaseLedger::Current();
  // Declared outside the block so that showing happens after the commit and after the batch has
  // ended.
  std::vector<Claimed> granted;
  {
    // One write of the player file for the whole backlog: each entry still leaves the list in
    // the same step (its own savepoint) as its grant, and the mirror follows once.
    PurchaseLedger::Batch batch(ledger);
    // A copy of the list, since GrantEntry takes entries off the pending list while the loop runs.
    const auto pending = ledger.Pending();
    try {
      db::Transaction all(DatabaseManager::Player());
      for (const auto& entry : pending)
        if (auto claimed = GrantEntry(entry, true, true)) granted.push_back(std::move(*claimed));
      // Nothing granted in the loop is final before this line. An entry that could not be granted
      // is skipped, and the others still commit.
      all.Commit();
    } catch (const SQLite::Exception& e) {
      spdlog::error("[purchases] the pending purchases were not granted ({}); they stay pending",
                    e.what());
      granted.clear();
      // The transaction object is already destroyed when this handler runs. Credits may have
      // changed resources and creatures in memory, so both are read again to match the player
      // file.
      ResourcesData::sharedManager().LoadData();
      ProductData::ReloadProductData();
    }
  }
  // Shown once they are in the player file.
  for (const auto& claimed : granted) ShowGranted(claimed, true);
  ledger.SyncPreference();
  // Set even when the write failed. From here on RespondToCaller grants unclaimed deliveries
  // itself, while entries still pending wait for a claim or another run of this method.
  leftoversGranted_ = true;
}

}  // namespace Tovrik
