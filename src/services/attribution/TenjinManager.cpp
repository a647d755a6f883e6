/*
 * Connects the attribution client once remote values are in and reports a conversion value through
 * it. Install places the manager in the persistent scene and hands FirebaseManager a hook that
 * calls Init after the fetch. Increments add to conversionValue, which is clamped, stored in
 * PlayerPrefs and sent only when its whole part passes the last one sent and the time window is
 * still open. The client and the started flag belong to the run rather than to the behaviour, so
 * the static methods work without a manager object.
 */
#include "src/services/attribution/TenjinManager.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"
#include "src/core/TagManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/attribution/AttributionSettings.h"
#include "src/services/attribution/ConversionValueRules.h"
#include "src/services/networking/SystemInfo.h"
#include "src/services/standins/attribution/RecordingAttributionClient.h"

namespace Tovrik {

namespace {

using engine::PlayerPrefs;

constexpr std::int64_t kUnixEpochInTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Kept apart from the behaviour so that the client and the flag outlive any one manager object
// within the run.
struct TenjinState {
  bool initialized = false;
  std::shared_ptr<IAttributionClient> client;
};

TenjinState& State() {
  return core::ProcessSingleton<TenjinState>::Get();
}

const std::vector<std::string>& OptInList() {
  static const std::vector<std::string> list = {"advertising_id", "developer_device_id",
                                                "device_model",   "limit_ad_tracking",
                                                "referrer",       "iad",
                                                "country"};
  return list;
}

// Seconds east of UTC at the given moment, daylight saving included: 7200 for a zone two hours
// ahead.
std::int64_t LocalOffsetSeconds(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

}  // namespace

TenjinManager* TenjinManager::Instance() {
  return core::SceneInstance<TenjinManager>::Get();
}

bool TenjinManager::initialized() {
  return State().initialized;
}

void TenjinManager::Install() {
  // A repeated Install keeps the existing manager and only sets the hook again.
  if (Instance() == nullptr) {
    auto& scenes = engine::Process::Current().scenes();
    scenes.persistentScene().CreateGameObject("TenjinManager").AddComponent<TenjinManager>();
  }
  FirebaseManager::GetInstance().startAttribution = [] {
    // Looked up when the hook runs instead of being captured, so a manager destroyed in the
    // meantime leads to the log line and not to a stale pointer.
    if (TenjinManager* manager = Instance()) {
      manager->Init();
    } else {
      spdlog::info("TenjinManager: no attribution object in this run; not started");
    }
  };
}

void TenjinManager::Awake() {
  if (!core::SceneInstance<TenjinManager>::SetFirst(*this)) {
    // A later manager removes its whole game object and returns before reading the stored value,
    // leaving the first one in charge.
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // Picks up the total of earlier runs, so the value goes on growing from there; a fresh
  // installation starts at 0.
  conversionValue = PlayerPrefs::GetFloat(kConversionValueKey, 0.0f);
}

void TenjinManager::Init() {
  // With the switch off the started flag stays false, which also turns off the reconnect in
  // OnApplicationPause and the forwarding in OnProcessPurchase.
  if (!TagManager::IsTenjinEnabled()) return;
  State().initialized = true;
  const std::string& apiKey = AttributionSettings::Current().apiKey;
  // A missing key is only logged, by the name of its variable and not its content; the start goes
  // on regardless.
  if (apiKey.empty()) {
    spdlog::info("TenjinManager: no attribution API key set ({})",
                 AttributionSettings::kApiKeyVariable);
  }
  IAttributionClient& service = client();
  // The key and the opted-in parameters are handed over before Connect, and the event follows once
  // Connect has been called.
  service.SetApiKey(apiKey);
  service.OptInParams(OptInList());
  service.Connect();
  service.SendEvent("Device_OS", SystemInfo::Current().operatingSystem);
}

void TenjinManager::OnApplicationPause(bool paused) {
  if (!paused && initialized()) client().Connect();
}

// The size of the step depends on the value already reached, so impressions count for less as it
// climbs past the threshold.
void TenjinManager::IncrementConversionValueForImpression() {
  conversionValue += ConversionValueRules::ImpressionIncrement(
      conversionValue, TagManager::GetInitialCVThresholdForImpression(),
      TagManager::GetCVStepForImpression());
  StoreAndUpdateConversionValue();
}

void TenjinManager::IncrementConversionValueForPurchase(int purchaseAmount) {
  conversionValue += ConversionValueRules::PurchaseIncrement(
      purchaseAmount, TagManager::GetInitialCVThresholdForPurchase(),
      TagManager::GetCVStepForPurchase());
  StoreAndUpdateConversionValue();
}

void TenjinManager::StoreAndUpdateConversionValue() {
  // Clamped before storing, so neither the stored nor the reported value exceeds 63.
  conversionValue = ConversionValueRules::Clamp(conversionValue);
  PlayerPrefs::SetFloat(kConversionValueKey, conversionValue);
  // Fractions are stored but only a higher whole part is reported: with 12 last sent, 12.5 sends
  // nothing and 13.0 goes on to the check.
  if (static_cast<int>(std::floor(conversionValue)) > PlayerPrefs::GetInt(kLastSentKey, 0)) {
    CheckAndUpdateConversionTracking();
  }
}

// The first call only records the present time as the start of the reporting window and sends
// nothing. The last-sent value is left alone there, so the next increment comes back here and can
// report.
void TenjinManager::CheckAndUpdateConversionTracking() {
  if (PlayerPrefs::GetInt(kInstallTrackedKey, 0) == 0) {
    PlayerPrefs::SetInt(kInstallTrackedKey, 1);
    PlayerPrefs::SetString(kInstallDateTimeKey, std::to_string(LocalTicksNow()));
    return;
  }
  // The stored text passes through a double, which at this size rounds to multiples of 128 ticks
  // (12.8 microseconds), nothing against a window of hours. A text that does not parse counts as
  // 0, putting the start so far back that ordinary windows are over.
  const auto installed = StringParse::ToDouble(PlayerPrefs::GetString(kInstallDateTimeKey, "0"));
  const std::int64_t installTicks = installed ? static_cast<std::int64_t>(*installed) : 0;
  // A lifetime of 24 hours makes 864,000,000,000 ticks; a report at exactly that age is still
  // sent.
  const std::int64_t lifetime =
      static_cast<std::int64_t>(TagManager::GetConversionValueLifetime()) * kTicksPerHour;
  if (LocalTicksNow() - installTicks > lifetime) return;
  const int value = static_cast<int>(std::floor(conversionValue));
  client().UpdateConversionValue(value);
  // Written only after a report, so the next one needs a higher whole value, in later runs too.
  PlayerPrefs::SetInt(kLastSentKey, value);
  FirebaseManager::GetInstance().Analytics_ConversionValueUpdated(value);
}

// The receipt is JSON whose "Payload" is a text holding JSON again, hence the two parses. The
// inner "json" and "signature" go to the client; an absent one is passed on as an empty text.
void TenjinManager::OnProcessPurchase(const AttributionPurchase& purchase) {
  if (!initialized()) return;
  try {
    const auto receipt = nlohmann::json::parse(purchase.receipt);
    if (!receipt.is_object()) return;
    const auto payload = nlohmann::json::parse(receipt.value("Payload", std::string("{}")));
    if (!payload.is_object()) return;
    CompletedAndroidPurchase(purchase.productId, purchase.isoCurrencyCode, 1,
                             purchase.localizedPrice, payload.value("json", std::string()),
                             payload.value("signature", std::string()));
  } catch (const nlohmann::json::exception&) {
    spdlog::info("TenjinManager: purchase receipt of {} is not JSON; not forwarded",
                 purchase.productId);
  }
}

// Hands the purchase straight to the client; the test of initialized() is made in
// OnProcessPurchase, so direct callers have to make their own.
void TenjinManager::CompletedAndroidPurchase(const std::string& ProductId,
                                             const std::string& CurrencyCode, int Quantity,
                                             double UnitPrice, const std::string& Receipt,
                                             const std::string& Signature) {
  client().Transaction(ProductId, CurrencyCode, Quantity, UnitPrice, "", Receipt, Signature);
}

void TenjinManager::CompletedIosPurchase(const std::string& ProductId,
                                         const std::string& CurrencyCode, int Quantity,
                                         double UnitPrice, const std::string& TransactionId,
                                         const std::string& Receipt) {
  client().Transaction(ProductId, CurrencyCode, Quantity, UnitPrice, TransactionId, Receipt, "");
}

std::int64_t TenjinManager::LocalTicksNow() {
  const std::int64_t unix = engine::Process::Current().clock().NowUnix();
  // The zone offset is added in seconds before scaling to ticks: Unix time 0 in a zone one hour
  // ahead gives the epoch constant plus 36,000,000,000, which is kTicksPerHour.
  return kUnixEpochInTicks +
         (unix + LocalOffsetSeconds(static_cast<std::time_t>(unix))) * kTicksPerSecond;
}

// A reference obtained earlier from client() must not be used after this, since the run gives up
// its share of the old client.
void TenjinManager::SetClient(std::shared_ptr<IAttributionClient> service) {
  State().client = std::move(service);
}

IAttributionClient& TenjinManager::client() {
  auto& state = State();
  if (!state.client) state.client = std::make_shared<RecordingAttributionClient>();
  return *state.client;
}

}  // namespace Tovrik
