#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/services/purchases/IStore.h"

namespace engine {
class FrameLoop;
class GameObject;
}  // namespace engine

namespace Tovrik {

// The local stand-in of the platform store. A purchase opens the test store's sheet
// (StoreConfirmDialog) with the catalogue's price, and the person buys or cancels; tests can script
// the next purchases instead. Like a real store it lives outside the game: what was paid but not
// yet consumed, and the non-consumables owned, are kept in its own file of the data folder
// ("teststore.json"), and every paid purchase not consumed is delivered again after the next
// initialisation. Notifications reach the listener from the frame loop, one frame after the call
// that caused them. A payment is written to the file at once, and one the file does not take is
// refused (PurchasingUnavailable: nothing is charged or delivered), as a store that cannot keep
// it would. Consumptions are written once after the frame's notifications, and again after later
// frames while the file does not take them (a consumption lost to a crash only delivers the
// purchase again, which the game recognises by its transaction id).
class TestStore final : public IStore {
 public:
  static constexpr const char* kStateFile = "teststore.json";

  // What the next purchase does.
  enum class Outcome {
    Succeed,       // paid and delivered
    Fail,          // not paid; OnPurchaseFailed with `reason`
    Interrupt,     // paid, but the game dies before the delivery: delivered at the next start
    Defer,         // waits for outside approval (ResolveDeferred)
    DeliverTwice,  // paid and delivered, then the same transaction is delivered again
  };
  struct Script {
    Outcome outcome = Outcome::Succeed;
    int reason = 4;  // for Fail: the store's failure reason (4 user cancelled)
  };

  // Keeps its file in the current run's data folder.
  TestStore();
  explicit TestStore(std::filesystem::path stateFile);
  ~TestStore() override;
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  // Scripting.
  // The next initialisation fails for `reason`. With `withMessage` false the store reports it in
  // the older form, without a message, as some stores do.
  void FailNextInitialization(int reason, std::string message = "", bool withMessage = true);
  void ScriptNext(Script script);
  void SetRestoreStarts(StoreExtension extension, bool starts);
  // A non-consumable bought earlier, for example on another device.
  void SetOwned(const std::string& productId);
  void ResolveDeferred(bool paid, int reason = 5);

  // The sheet; Confirm and Cancel are what its buttons do.
  bool DialogOpen() const;
  void Confirm();
  void Cancel();

  // Reading.
  std::vector<std::string> UnconfirmedTransactions() const;
  bool IsOwned(const std::string& productId) const;
  int Deliveries() const { return deliveries_; }
  // How often the store's file was written (writes the file did not take are not counted).
  int Saves() const { return saves_; }
  const std::string& LastTransaction() const { return lastTransaction_; }

  // IStore.
  void Initialize(std::vector<StoreProductDefinition> products,
                  std::weak_ptr<IStoreListener> listener) override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void RestoreTransactions(StoreExtension extension, std::function<void(bool)> done) override;
  std::optional<StoreProduct> GetProduct(const std::string& productId) const override;

 private:
  struct Paid {
    std::string productId;
    std::string transactionId;
    std::string receipt;
  };

  void Apply(const std::string& productId, Script script);
  // The next transaction of `productId`, not yet kept anywhere.
  Paid NewTransaction(const std::string& productId);
  // Takes the payment and writes it to the file; nothing (and nothing taken) when the file does
  // not take it.
  std::optional<Paid> Pay(const std::string& productId);
  void Refuse(const std::string& productId);
  void Deliver(const Paid& paid, bool restored);
  void Consume(const std::string& transactionId);
  void Later(std::function<void()> task);
  void RunQueued();
  bool NonConsumable(const std::string& productId) const;
  void Load();
  // Writes the file; why it could not (the file left as it was), nothing when it was written.
  std::optional<std::string> Save();
  std::optional<std::string> Write() const;
  // Writes the file once at the end of the frame's notifications (consumptions come in batches);
  // a write the file does not take is tried again after the next frame.
  void SaveLater() { dirty_ = true; }
  void SaveIfDirty();

  std::filesystem::path file_;
  std::weak_ptr<IStoreListener> listener_;
  std::map<std::string, StoreProductType> products_;
  bool initialized_ = false;
  struct InitFailure {
    int reason = 0;
    std::string message;
    bool withMessage = true;
  };
  std::optional<InitFailure> initFailure_;
  std::deque<Script> scripts_;
  std::map<StoreExtension, bool> restoreStarts_;
  std::int64_t nextTransaction_ = 1;
  std::vector<Paid> unconfirmed_;
  std::vector<Paid> owned_;
  std::map<std::string, Paid> delivered_;  // this run's deliveries, for repeats
  std::optional<std::string> deferred_;
  std::optional<std::string> inFlight_;  // the product whose sheet is open
  engine::Handle<engine::GameObject> dialog_;
  std::deque<std::function<void()>> queue_;
  engine::FrameLoop* loop_ = nullptr;
  int system_ = 0;
  int deliveries_ = 0;
  int saves_ = 0;
  bool dirty_ = false;    // consumptions not yet in the file
  bool failing_ = false;  // a change of the file is waiting for it to take a write
  std::string lastTransaction_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tovrik
