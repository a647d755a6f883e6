#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

// What the game needs of the platform's in-app purchasing service. A real store adapter implements
// it; the local stand-in is TestStore. Every listener call arrives on the engine's main thread.

enum class StoreProductType { Consumable = 1, NonConsumable = 2, Subscription = 3 };

// The stores a product is registered for.
inline constexpr const char* kGooglePlay = "GooglePlay";
inline constexpr const char* kAppleAppStore = "AppleAppStore";

struct StoreProductDefinition {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;
  std::vector<std::string> stores;  // per store, the product is registered under the same id
};

// The store's metadata of a product.
struct StoreProduct {
  std::string id;
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
  bool hasReceipt = false;
};

// One paid purchase as the store delivers it. The receipt holds the purchase token: it must never
// reach a log or a file.
struct StorePurchase {
  std::string productId;
  std::string transactionId;  // the store's id of this transaction; a redelivery repeats it
  std::string receipt;
  bool restored = false;  // delivered by a restore of earlier purchases
};

// What the listener answers for a delivered purchase: Complete lets the store consume it (it is
// not delivered again); Pending keeps it with the store, which delivers it again later.
enum class PurchaseProcessingResult { Complete, Pending };

// Failure reasons of the store, by number: initialisation 0 purchasing unavailable, 1 no products
// available, 2 app not known; purchases 0 purchasing unavailable, 1 existing purchase pending,
// 2 product unavailable, 3 signature invalid, 4 user cancelled, 5 payment declined, 6 duplicate
// transaction. Other numbers are other reasons.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(int reason, const std::string& message) = 0;
  // The older form some stores still call, without a message.
  virtual void OnInitializeFailed(int reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, int reason) = 0;
  // A purchase waiting for outside approval; it ends later as ProcessPurchase or OnPurchaseFailed.
  virtual void OnDeferred(const std::string& productId) = 0;
};

// The platform extensions that can restore earlier purchases.
enum class StoreExtension { AppleAppStore, GooglePlay };

class IStore {
 public:
  virtual ~IStore() = default;
  // Registers the products and starts the initialisation; the listener is told the outcome. The
  // store keeps only a weak reference to the listener.
  virtual void Initialize(std::vector<StoreProductDefinition> products,
                          std::weak_ptr<IStoreListener> listener) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Consumes a purchase that ProcessPurchase answered Pending.
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  // Asks one extension to restore; `done` says whether the restore started. Restored purchases
  // arrive as ProcessPurchase with `restored` set.
  virtual void RestoreTransactions(StoreExtension extension, std::function<void(bool)> done) = 0;
  // The product's metadata; none before the initialisation or for an unknown id.
  virtual std::optional<StoreProduct> GetProduct(const std::string& productId) const = 0;
};

}  // namespace Tovrik
