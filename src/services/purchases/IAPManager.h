#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "src/services/purchases/IAPBuilder.h"
#include "src/services/purchases/IAPPendingRewardStatus.h"
#include "src/services/purchases/IAPProduct.h"
#include "src/services/purchases/PurchaseCompletionStatus.h"
#include "src/services/purchases/PurchaseGrant.h"
#include "src/services/purchases/PurchaseLedger.h"

class ProductData;

namespace Tovrik {

// The game's one door to real-money purchases. Init registers the whole store catalogue
// (IAPCatalogue, which the shop fills) with the store (through IAPController). A panel buys by
// store identifier and grants in its callback:
//
//   auto& iap = Tovrik::IAPManager::GetInstance();
//   iap.PurchaseProduct(unit->identifier, [panel = handle<Shop>()](const std::string& id,
//                                                                   PurchaseCompletionStatus s) {
//     if (s != PurchaseCompletionStatus::Success) return;             // nothing was bought
//     auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(id);
//     if (claimed && panel) panel->PlayGrant(*claimed);                // show what was credited
//   });
//
// Every delivered purchase is first recorded as pending, with what it grants, in the player file
// (PurchaseLedger), before the store may consume it; the callback comes 0.2 s after the store's
// answer, at most once per request. ClaimPurchase credits the purchase and takes it off the
// pending list in one transaction, so it is granted once whatever happens. What is still pending
// is granted by GivePendingRewardIfAvailable at the next start (and, once that has run, at once
// when the store delivers a purchase nobody waits for).
//
// A behaviour on the object "IAPManager", created by GetInstance and kept across scene loads.
class IAPManager : public engine::Behaviour {
 public:
  using PurchaseCallback =
      std::function<void(const std::string& productID, PurchaseCompletionStatus status)>;
  using IAPPendingRewardStatus = Tovrik::IAPPendingRewardStatus;

  static constexpr float kRespondDelay = 0.2f;

  // What ClaimPurchase and the leftovers credited.
  struct Claimed {
    std::string productID;
    PurchaseGrant grant;
    std::shared_ptr<ProductData> creature;  // null when the grant has none
  };

  static IAPManager& GetInstance();
  static IAPManager* Instance();
  static bool IsInitialized();
  static std::string NoAdsProductID();
  // Fills the start-up overlay's purchase steps (Init 0.1 s in, the leftovers after loading).
  static void InstallLoaderSteps();

  void Init();
  // Brings the pending list's preference mirror up to date after a frame of many deliveries.
  void LateUpdate() override;
  void OnDestroy() override;

  // Starts a purchase; `callback` replaces any callback waiting for that id. False, with nothing
  // started and the callback dropped, while the store is not initialised. `offer` is what the
  // panel sells under that id when it differs from the catalogue's default (what the first product
  // with the id gives): the purchase then grants the offer, also at the next start.
  bool PurchaseProduct(const std::string& productID, PurchaseCallback callback);
  bool PurchaseProduct(const std::string& productID, PurchaseCallback callback,
                       PurchaseGrant offer);
  bool PurchaseProduct(const std::string& productID);
  bool PurchaseNoAds(PurchaseCallback callback);
  bool IsNoAdsPurchased() const;
  bool RestoreTransactions();

  const IAPProduct::List& GetAllInAppUnit() const;
  IAPProduct::Ptr GetInAppUnit(const std::string& productID) const;
  std::string GetLocalizedPriceString(const std::string& productID) const;
  std::string GetLocalizedTitle(const std::string& productID) const;
  std::string GetLocalizedDescription(const std::string& productID) const;

  // Credits a pending purchase of the id (the one the last callback for the id answered, else the
  // oldest) and takes it off the pending list, in one transaction. None when nothing of the id is
  // pending or the write failed (it then stays pending).
  std::optional<Claimed> ClaimPurchase(const std::string& productID);
  // Grants every pending purchase, in the order received, and shows new creatures on the home hub.
  void GivePendingRewardIfAvailable();

  // The store listener's reports.
  void OnInitializedCallback(IAPInitializationStatus status);
  void OnTransactionsRestored(bool success);
  PurchaseRecord ProductPurchaseCompleteCallback(const PurchaseOutcome& outcome);
  // The analytics events of a finished purchase ("iap_PurchaseSuccess" / "iap_PurchaseFail" with
  // "product"). The purchase record of a success is written with its pending entry, in one
  // transaction, when it is recorded. The receipt is not used.
  void LogPurchaseCompleteEvents(const std::string& productID, PurchaseCompletionStatus status,
                                 const std::string& receipt = "");

 private:
  struct Request {
    PurchaseCallback callback;
    std::optional<PurchaseGrant> offer;
  };

  PurchaseRecord RecordSuccess(const PurchaseOutcome& outcome, std::int64_t& seq);
  PurchaseGrant GrantFor(const std::string& productID) const;
  // Credits an entry; shows what it gave (the no-ads button, the creature on the hub when
  // `showOnHub`) at once unless `deferShow`.
  std::optional<Claimed> GrantEntry(const PurchaseLedger::Entry& entry, bool showOnHub,
                                    bool deferShow = false);
  static void ShowGranted(const Claimed& claimed, bool onHub);
  engine::Routine RespondToCaller(std::string productID, PurchaseCompletionStatus status,
                                  std::int64_t seq);

  bool initialized_ = false;
  std::string noAdsProductID_;
  std::unique_ptr<IAPBuilder> builder;
  std::map<std::string, Request> PurchaseCompleteCallbacks;
  std::map<std::string, std::int64_t> answered_;  // product id -> entry its last callback answered
  bool leftoversGranted_ = false;
  int deliveriesThisFrame_ = 0;
  bool frameBatch_ = false;  // the ledger's mirror waits for the end of the frame
};

}  // namespace Tovrik
