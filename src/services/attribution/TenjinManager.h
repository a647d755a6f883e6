#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "src/services/attribution/IAttributionClient.h"

namespace Tovrik {

// A store purchase as the attribution forwarding reads it.
struct AttributionPurchase {
  std::string productId;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string receipt;  // the store's receipt JSON
};

// The attribution service: started once per run after the remote fetch when "EnableTenjin" is on
// (opted-in device parameters, connect, the "Device_OS" event), reconnected at every return to the
// foreground. It also keeps the conversion value (0 to 63) that grows with ad impressions and
// purchases and is reported during the first hours after installation, and forwards completed
// store purchases; nothing in the game calls those yet.
//
// A behaviour on an object that survives scene loads: the first one wins, a later one destroys its
// own object. Install makes one for the run and hooks Init to the end of the remote fetch.
class TenjinManager : public engine::Behaviour {
 public:
  static constexpr const char* kConversionValueKey = "ConversionValue";
  static constexpr const char* kLastSentKey = "LastSentConversionValue";
  static constexpr const char* kInstallTrackedKey = "IsInstallTracked";
  static constexpr const char* kInstallDateTimeKey = "InstallDateTime";
  static constexpr std::int64_t kTicksPerHour = 36'000'000'000;

  // The run's manager (null before one woke).
  static TenjinManager* Instance();
  static TenjinManager* GetInstance() { return Instance(); }
  static bool initialized();

  // Creates the run's manager (when there is none) and makes the analytics fetch start it.
  static void Install();

  float conversionValue = 0;

  void Init();
  void IncrementConversionValueForImpression();
  void IncrementConversionValueForPurchase(int purchaseAmount);
  void StoreAndUpdateConversionValue();
  void CheckAndUpdateConversionTracking();

  static void OnProcessPurchase(const AttributionPurchase& purchase);
  static void CompletedAndroidPurchase(const std::string& ProductId,
                                       const std::string& CurrencyCode, int Quantity,
                                       double UnitPrice, const std::string& Receipt,
                                       const std::string& Signature);
  static void CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode,
                                   int Quantity, double UnitPrice, const std::string& TransactionId,
                                   const std::string& Receipt);

  // The local clock in ticks of 100 ns since 0001-01-01 (the stored install time's unit).
  static std::int64_t LocalTicksNow();

  // The service's client; nullptr puts the desktop stand-in back. Belongs to the run.
  static void SetClient(std::shared_ptr<IAttributionClient> client);
  static IAttributionClient& client();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Tovrik
