/*
 * Builds the list of defaults by walking a fixed order of key names and looking each one up in
 * TagManager's table, which supplies the type, the default text and the registered flag. The order
 * lives here and the values live there, so a new key needs an entry in both. The array's size is
 * written out: adding a name without raising it does not compile, and removing one without
 * lowering it leaves an empty name at the end.
 */
#include "src/services/analytics/RemoteConfigDefaults.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string_view>

#include "src/core/StringParse.h"
#include "src/core/TagManager.h"

namespace Tovrik {

namespace {
// Registration order of the keys.
constexpr std::array<std::string_view, 41> kOrder = {
    "adSearchOrder2",
    "HomeCrossPromoStatus",
    "CrossPromoMiniOn",
    "reqPlayforFreeProduct",
    "LandLayoutEnabled",
    "endPanelUItype",
    "GamePlayTime",
    "GameOverPanelSniper",
    "GameOverPanelSniper2",
    "productgetadshow",
    "adcountbystar",
    "SnipeLoadAllSessionEnabled",
    "SnipeBackToHomeCount",
    "SnipeInterestitialAD",
    "IsBannerEnabled",
    "SnipeScopeController",
    "MineLevelMultiplier",
    "EnableTenjin",
    "SubmarineFightModifier",
    "BrawlBattleModifier",
    "SnipeInterestitialAdModifier",
    "IDFAMsg",
    "IDFAPromptlevels",
    "IDFAPopupType",
    "InitialCVThresholdForImpression",
    "CVStepForImpression",
    "InitialCVThresholdForPurchase",
    "CVStepForPurchase",
    "ConversionValueLifetimeInHour",
    "SubmarinePlayerHealth",
    "SnipeBackToHomeCountModifier",
    "EnableCrossPromoMiniRectLevel",
    "ForcedCrossPromoIndices",
    "playerProgressMaxSessionId",
    "BreachModifier",
    "BombEnabled",
    "CollectKeyStartLevel",
    "SpinMeterEnabled",
    "LocalNotificationEnabled",
    "NotificationDays",
    "ChestPanel",
};

// Compares names exactly, case included. The result points at the entry AllKeys yields rather than
// at a copy, and is null for an unknown name.
const RemoteKey* FindKey(std::string_view name) {
  for (const RemoteKey& key : TagManager::AllKeys())
    if (name == key.name) return &key;
  return nullptr;
}

// Default texts of integer and switch keys are parsed, so "25" goes in as the integer 25, and a
// text that does not parse counts as 0. Keys of other types keep their text unchanged.
RemoteValue DefaultOf(const RemoteKey& key) {
  if (key.type == RemoteKeyType::Int || key.type == RemoteKeyType::Bool)
    return std::int64_t{StringParse::ToInt(key.defaultValue).value_or(0)};
  return std::string(key.defaultValue);
}
}  // namespace

std::vector<std::pair<std::string, RemoteValue>> RemoteConfigDefaults::Build() {
  std::vector<std::pair<std::string, RemoteValue>> defaults;
  defaults.reserve(kOrder.size());
  for (std::string_view name : kOrder) {
    const RemoteKey* key = FindKey(name);
    // A name that is unknown or not marked as registered is logged and left out; the others still
    // go in, so the result can be shorter than kOrder.
    if (!key || !key->registered) {
      spdlog::error("FirebaseManager: no registered remote key \"{}\"", name);
      continue;
    }
    defaults.emplace_back(key->name, DefaultOf(*key));
  }
  return defaults;
}

}  // namespace Tovrik
