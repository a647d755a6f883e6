/*
 * Answers tuning values from a registered remote source, falling back to the default text held in
 * each RemoteKey. A named getter passes its key to GetInt, GetBool, GetText or GetIntList. These
 * ask whether the source is ready and has the key, then read and check the value; a value that
 * fails the check is logged and replaced by the default. The source, the reported keys and the
 * last ad order live in per-run state, so a new run needs its source registered again.
 */
#include "src/core/TagManager.h"

#include <spdlog/spdlog.h>

#include <optional>
#include <set>

#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"

namespace {

// The run's state of TagManager: the registered source, the last ad order and the keys already
// reported as unreadable.
struct TagManagerState {
  // Shared ownership keeps the source alive while it is registered; null means none is.
  std::shared_ptr<RemoteConfigSource> source;
  std::vector<int> adOrderList;
  std::set<std::string> reportedKeys;
};

TagManagerState& State() {
  return core::ProcessSingleton<TagManagerState>::Get();
}

// One object can serve all runs because it holds no data, and it lets Source() return a reference
// even when nothing is registered.
const NullRemoteConfigSource& NullSource() {
  static const NullRemoteConfigSource nullSource;  // stateless
  return nullSource;
}

// One log line per key and run for a value that does not read as the key's type.
void ReportUnreadable(const RemoteKey& key, const std::string& why) {
  auto& reported = State().reportedKeys;
  // insert tells whether the name is new, so a getter called repeatedly with the same bad value
  // warns once.
  if (!reported.insert(key.name).second) return;
  spdlog::warn("TagManager: remote value of \"{}\" {}; using the built-in default", key.name, why);
}

// One bad piece rejects the whole list: "3,x,6" gives none, not {3, 6}, so callers never work with
// a partial list.
std::optional<std::vector<int>> ParseIntList(const std::string& text) {
  std::vector<int> values;
  for (const auto& piece : AppDelegate::ComponentsSeparatedByString(text, ",")) {
    const auto value = StringParse::ToInt(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

bool IsPair(const std::string& text) {
  const auto pieces = AppDelegate::ComponentsSeparatedByString(text, ",");
  // Only the first two pieces are checked; the size test comes first because it guards the
  // indexing.
  return pieces.size() >= 2 && StringParse::ToInt(pieces[0]) && StringParse::ToInt(pieces[1]);
}

// A single bad pair fails the list: "1,1;5,2" passes, "1,1;5" does not.
bool IsPairList(const std::string& text) {
  const auto pairs = AppDelegate::ComponentsSeparatedByString(text, ";");
  if (pairs.empty()) return false;
  for (const auto& pair : pairs) {
    if (!IsPair(pair)) return false;
  }
  return true;
}

// The remote value as an integer: a whole number, a boolean (1 or 0) or a decimal text.
std::optional<int> ReadRemoteInt(const RemoteConfigSource& source, const RemoteKey& key) {
  // The first accessor that answers decides. A number of 2.5 gives none at once, without trying
  // the boolean or the text.
  if (const auto number = source.GetNumber(key.name)) return StringParse::WholeToInt(*number);
  if (const auto flag = source.GetBool(key.name)) return *flag ? 1 : 0;
  if (const auto text = source.GetString(key.name)) return StringParse::ToInt(*text);
  return std::nullopt;
}

// The remote text of a key when the service is ready and holds a value for it.
bool HasRemoteValue(const RemoteKey& key) {
  // Tells only that a value is present. Whether it reads as the key's type is left to the calling
  // getter, which can then report it.
  return !TagManager::Unsafe() && TagManager::Source().HasKey(key.name);
}

int DefaultInt(const RemoteKey& key) {
  // A default that is not an integer, such as a list or a message, comes out as 0.
  return StringParse::ToInt(key.defaultValue).value_or(0);
}

}  // namespace

const std::vector<RemoteKey>& TagManager::AllKeys() {
  // Built once, on the first call. The list is kept by hand, so a key added to Keys must be added
  // here too, in the same order.
  static const std::vector<RemoteKey> keys = {
      Keys::adSearchOrder2,
      Keys::reqPlayforFreeProduct,
      Keys::HomeCrossPromoStatus,
      Keys::CrossPromoMiniOn,
      Keys::LandLayoutEnabled,
      Keys::endPanelUItype,
      Keys::GamePlayTime,
      Keys::GameOverPanelSniper,
      Keys::UnlockWithPercentageStartLevel,
      Keys::GameOverPanelSniper2,
      Keys::productgetadshow,
      Keys::adcountbystar,
      Keys::SnipeLoadAllSessionEnabled,
      Keys::SnipeBackToHomeCount,
      Keys::SnipeBackToHomeCountModifier,
      Keys::SnipeInterestitialAD,
      Keys::IsBannerEnabled,
      Keys::SnipeScopeController,
      Keys::MineLevelMultiplier,
      Keys::EnableTenjin,
      Keys::ConversionValueLifetimeInHour,
      Keys::SubmarineFightModifier,
      Keys::BrawlBattleModifier,
      Keys::BreachModifier,
      Keys::SnipeInterestitialAdModifier,
      Keys::InitialCVThresholdForImpression,
      Keys::CVStepForImpression,
      Keys::InitialCVThresholdForPurchase,
      Keys::CVStepForPurchase,
      Keys::IDFAMsg,
      Keys::IDFAPromptlevels,
      Keys::IDFAPopupType,
      Keys::SubmarinePlayerHealth,
      Keys::EnableCrossPromoMiniRectLevel,
      Keys::ForcedCrossPromoIndices,
      Keys::playerProgressMaxSessionId,
      Keys::BombEnabled,
      Keys::CollectKeyStartLevel,
      Keys::SpinMeterEnabled,
      Keys::LocalNotificationEnabled,
      Keys::NotificationDays,
      Keys::ChestPanel,
  };
  return keys;
}

void TagManager::SetRemoteConfigSource(std::shared_ptr<RemoteConfigSource> source) {
  auto& state = State();
  state.source = std::move(source);
  // Forgetting the reported names lets unreadable values of the new source be logged again.
  state.reportedKeys.clear();
}

// The reference is to the registered object itself, so it should not be kept across a
// SetRemoteConfigSource call, which may release that object.
const RemoteConfigSource& TagManager::Source() {
  const auto& source = State().source;
  if (source) return *source;
  return NullSource();
}

bool TagManager::IsNull() {
  // Looks at the stored pointer, because Source() hides a missing source behind the null one.
  return State().source == nullptr;
}
bool TagManager::IsInitiated() {
  return Source().IsReady();
}
bool TagManager::Unsafe() {
  return IsNull() || !IsInitiated();
}

// With GamePlayTime, whose default is "30", a remote 45 gives 45, a remote 45.5 logs a warning and
// gives 30, and an absent value gives 30 without a warning.
int TagManager::GetInt(const RemoteKey& key) {
  if (!HasRemoteValue(key)) return DefaultInt(key);
  if (const auto value = ReadRemoteInt(Source(), key)) return *value;
  ReportUnreadable(key, "is not an integer");
  return DefaultInt(key);
}

bool TagManager::GetBool(const RemoteKey& key) {
  // Only 1 counts as true, so a remote 2 is false. A boolean from the source arrives here as 1 or
  // 0.
  return GetInt(key) == 1;
}

std::string TagManager::GetText(const RemoteKey& key) {
  if (!HasRemoteValue(key)) return key.defaultValue;
  const auto text = Source().GetString(key.name);
  if (!text) {
    ReportUnreadable(key, "is not a text");
  } else if (key.type == RemoteKeyType::Pair && !IsPair(*text)) {
    ReportUnreadable(key, "is not a pair of integers \"a,b\"");
  } else if (key.type == RemoteKeyType::PairList && !IsPairList(*text)) {
    ReportUnreadable(key, "is not a list of integer pairs \"a,b;c,d\"");
  } else {
    return *text;
  }
  return key.defaultValue;
}

std::vector<int> TagManager::GetIntList(const RemoteKey& key) {
  const auto defaults = [&key] {
    return ParseIntList(key.defaultValue).value_or(std::vector<int>{});
  };
  if (!HasRemoteValue(key)) return defaults();
  const auto& source = Source();
  // Text is tried first, and the number is asked for only when there is no text. A numeric 701
  // without a text form becomes the list {701}; a text that fails to parse goes straight to the
  // warning.
  if (const auto text = source.GetString(key.name)) {
    if (auto values = ParseIntList(*text)) return *values;
  } else if (const auto number = source.GetNumber(key.name)) {
    if (const auto value = StringParse::WholeToInt(*number)) return {*value};
  }
  ReportUnreadable(key, "is not a list of integers");
  return defaults();
}

std::vector<int> TagManager::GetAdSequence() {
  auto order = GetIntList(Keys::adSearchOrder2);
  // A copy is kept so that adOrderList() can give the same order later without asking the source
  // again.
  State().adOrderList = order;
  return order;
}

const std::vector<int>& TagManager::adOrderList() {
  // Reads the stored order only. The reference follows the state, so its contents change with the
  // next GetAdSequence call.
  return State().adOrderList;
}

int TagManager::GetMatchRequirementForBuyProductByPlayPanel() {
  return GetInt(Keys::reqPlayforFreeProduct);
}
bool TagManager::IsHomeScreenCrossPromoEnabled() {
  return GetBool(Keys::HomeCrossPromoStatus);
}
bool TagManager::GetCrossPromoMiniStatus() {
  return GetBool(Keys::CrossPromoMiniOn);
}
bool TagManager::IsLandLayoutEnabled() {
  return GetBool(Keys::LandLayoutEnabled);
}
bool TagManager::IsendPanelUItypeEnabled() {
  return GetBool(Keys::endPanelUItype);
}
int TagManager::GetGamePlayTime() {
  return GetInt(Keys::GamePlayTime);
}
bool TagManager::IsVictoryPanelEnabled() {
  return GetBool(Keys::GameOverPanelSniper);
}
// Answers a number despite the "Is" in its name. Its key is the one marked as not registered, with
// a default of 1.
int TagManager::IsUnlockWithPercentageStartLevel() {
  return GetInt(Keys::UnlockWithPercentageStartLevel);
}
// Reads GameOverPanelSniper2 as a number; the similarly named GameOverPanelSniper is the separate
// on/off switch behind IsVictoryPanelEnabled.
int TagManager::GetVictoryPanel() {
  return GetInt(Keys::GameOverPanelSniper2);
}
bool TagManager::IsProductGetAdShowEnabled() {
  return GetBool(Keys::productgetadshow);
}
int TagManager::returnValue_ad_count_byStar() {
  return GetInt(Keys::adcountbystar);
}
bool TagManager::IsSnipeLoadAllSession() {
  return GetBool(Keys::SnipeLoadAllSessionEnabled);
}
int TagManager::SnipeBackToHomeCount() {
  return GetInt(Keys::SnipeBackToHomeCount);
}
std::string TagManager::SnipeBackToHomeCountModifier() {
  return GetText(Keys::SnipeBackToHomeCountModifier);
}
int TagManager::GetInInterestitialADCount() {
  return GetInt(Keys::SnipeInterestitialAD);
}
// Returns the integer itself, so values above 1 reach the caller instead of collapsing to false as
// they would through GetBool.
int TagManager::IsBannerActivated() {
  return GetInt(Keys::IsBannerEnabled);
}
int TagManager::GetPlayerControllerScope() {
  return GetInt(Keys::SnipeScopeController);
}
int TagManager::GetMineLevelMuliplier() {
  return GetInt(Keys::MineLevelMultiplier);
}
bool TagManager::IsTenjinEnabled() {
  return GetBool(Keys::EnableTenjin);
}
int TagManager::GetConversionValueLifetime() {
  return GetInt(Keys::ConversionValueLifetimeInHour);
}
std::string TagManager::GetSubmarineFightModifier() {
  return GetText(Keys::SubmarineFightModifier);
}
std::string TagManager::GetBrawlBattleModifier() {
  return GetText(Keys::BrawlBattleModifier);
}
std::string TagManager::GetBreachModifier() {
  return GetText(Keys::BreachModifier);
}
// The one modifier read as a pair list, so both "1,1" and "1,1;5,2" are accepted.
std::string TagManager::GetSnipeInterestitialAdModifier() {
  return GetText(Keys::SnipeInterestitialAdModifier);
}
int TagManager::GetInitialCVThresholdForImpression() {
  return GetInt(Keys::InitialCVThresholdForImpression);
}
int TagManager::GetCVStepForImpression() {
  return GetInt(Keys::CVStepForImpression);
}
int TagManager::GetInitialCVThresholdForPurchase() {
  return GetInt(Keys::InitialCVThresholdForPurchase);
}
int TagManager::GetCVStepForPurchase() {
  return GetInt(Keys::CVStepForPurchase);
}
std::string TagManager::GetIDFAPromptMessage() {
  return GetText(Keys::IDFAMsg);
}
// The default "0,2,7" comes back as {0, 2, 7}.
std::vector<int> TagManager::GetIDFAPromptShowLevels() {
  return GetIntList(Keys::IDFAPromptlevels);
}
int TagManager::GetIDFAPromptType() {
  return GetInt(Keys::IDFAPopupType);
}
int TagManager::GetSubmarinePlayerHealth() {
  return GetInt(Keys::SubmarinePlayerHealth);
}
int TagManager::GetCrossPromoMiniRectEnabledLevel() {
  return GetInt(Keys::EnableCrossPromoMiniRectLevel);
}
std::vector<int> TagManager::ForcedCrossPromoIndices() {
  return GetIntList(Keys::ForcedCrossPromoIndices);
}
int TagManager::GetPlayerProgressMaxSessionId() {
  return GetInt(Keys::playerProgressMaxSessionId);
}
bool TagManager::IsRewardBombEnabled() {
  return GetBool(Keys::BombEnabled);
}
int TagManager::GetCollectKeyStartLevel() {
  return GetInt(Keys::CollectKeyStartLevel);
}
bool TagManager::IsSpinMeterEnabled() {
  return GetBool(Keys::SpinMeterEnabled);
}
bool TagManager::LocalNotificationEnabled() {
  return GetBool(Keys::LocalNotificationEnabled);
}
// The key's type is Text, so the list form of "1,2,5,7" is not checked here; a remote "1,x" would
// be returned as it stands.
std::string TagManager::LocalNotificationOrdinalDays() {
  return GetText(Keys::NotificationDays);
}
int TagManager::GetChestLevelsValue() {
  return GetInt(Keys::ChestPanel);
}
