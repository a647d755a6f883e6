#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/core/RemoteConfigSource.h"

// How a remote value is read.
enum class RemoteKeyType {
  Int,   // a decimal integer
  Bool,  // an integer; true only when it is 1
  Text,  // any text
  Pair,  // "a,b": two integers (the pacing pairs of AppDelegate::CheckTagManagerStringTagStatus)
  PairList,  // pairs "start,every" joined by ";"
  IntList,   // integers joined by ","
};

// One remote-configuration key: its name, how it is read, its built-in default as text and whether
// the service layer registers that default with the service.
struct RemoteKey {
  const char* name;
  RemoteKeyType type;
  const char* defaultValue;
  bool registered;
};

// Fight type of a battle type; only Auto is used.
enum class FightDragonType { Auto = 0, Skill = 1 };

// The game's tuning switches from the remote-configuration service. Every getter answers its
// built-in default until the service is ready, then the service's value, read on each call. A value
// that does not read as the key's type answers the default too (with one log line per key and run).
class TagManager {
 public:
  // Every remote key, in the order of the class.
  struct Keys {
    static constexpr RemoteKey adSearchOrder2{"adSearchOrder2", RemoteKeyType::IntList, "701",
                                              true};
    static constexpr RemoteKey reqPlayforFreeProduct{"reqPlayforFreeProduct", RemoteKeyType::Int,
                                                     "2", true};
    static constexpr RemoteKey HomeCrossPromoStatus{"HomeCrossPromoStatus", RemoteKeyType::Bool,
                                                    "1", true};
    static constexpr RemoteKey CrossPromoMiniOn{"CrossPromoMiniOn", RemoteKeyType::Bool, "0", true};
    static constexpr RemoteKey LandLayoutEnabled{"LandLayoutEnabled", RemoteKeyType::Bool, "0",
                                                 true};
    static constexpr RemoteKey endPanelUItype{"endPanelUItype", RemoteKeyType::Bool, "0", true};
    static constexpr RemoteKey GamePlayTime{"GamePlayTime", RemoteKeyType::Int, "30", true};
    static constexpr RemoteKey GameOverPanelSniper{"GameOverPanelSniper", RemoteKeyType::Bool, "1",
                                                   true};
    static constexpr RemoteKey UnlockWithPercentageStartLevel{"UnlockWithPercentageStartLevel",
                                                              RemoteKeyType::Int, "1", false};
    static constexpr RemoteKey GameOverPanelSniper2{"GameOverPanelSniper2", RemoteKeyType::Int, "2",
                                                    true};
    static constexpr RemoteKey productgetadshow{"productgetadshow", RemoteKeyType::Bool, "1", true};
    static constexpr RemoteKey adcountbystar{"adcountbystar", RemoteKeyType::Int, "4", true};
    static constexpr RemoteKey SnipeLoadAllSessionEnabled{"SnipeLoadAllSessionEnabled",
                                                          RemoteKeyType::Bool, "0", true};
    static constexpr RemoteKey SnipeBackToHomeCount{"SnipeBackToHomeCount", RemoteKeyType::Int, "2",
                                                    true};
    static constexpr RemoteKey SnipeBackToHomeCountModifier{"SnipeBackToHomeCountModifier",
                                                            RemoteKeyType::Pair, "1,0", true};
    static constexpr RemoteKey SnipeInterestitialAD{"SnipeInterestitialAD", RemoteKeyType::Int, "3",
                                                    true};
    static constexpr RemoteKey IsBannerEnabled{"IsBannerEnabled", RemoteKeyType::Int, "0", true};
    static constexpr RemoteKey SnipeScopeController{"SnipeScopeController", RemoteKeyType::Int, "0",
                                                    true};
    static constexpr RemoteKey MineLevelMultiplier{"MineLevelMultiplier", RemoteKeyType::Int, "0",
                                                   true};
    static constexpr RemoteKey EnableTenjin{"EnableTenjin", RemoteKeyType::Bool, "1", true};
    static constexpr RemoteKey ConversionValueLifetimeInHour{"ConversionValueLifetimeInHour",
                                                             RemoteKeyType::Int, "24", true};
    static constexpr RemoteKey SubmarineFightModifier{"SubmarineFightModifier", RemoteKeyType::Pair,
                                                      "3,4", true};
    static constexpr RemoteKey BrawlBattleModifier{"BrawlBattleModifier", RemoteKeyType::Pair,
                                                   "2,3", true};
    static constexpr RemoteKey BreachModifier{"BreachModifier", RemoteKeyType::Pair, "5,20", true};
    static constexpr RemoteKey SnipeInterestitialAdModifier{"SnipeInterestitialAdModifier",
                                                            RemoteKeyType::PairList, "1,1", true};
    static constexpr RemoteKey InitialCVThresholdForImpression{"InitialCVThresholdForImpression",
                                                               RemoteKeyType::Int, "20", true};
    static constexpr RemoteKey CVStepForImpression{"CVStepForImpression", RemoteKeyType::Int, "5",
                                                   true};
    static constexpr RemoteKey InitialCVThresholdForPurchase{"InitialCVThresholdForPurchase",
                                                             RemoteKeyType::Int, "25", true};
    static constexpr RemoteKey CVStepForPurchase{"CVStepForPurchase", RemoteKeyType::Int, "5",
                                                 true};
    static constexpr RemoteKey IDFAMsg{"IDFAMsg", RemoteKeyType::Text,
                                       "Because of privacy regulations we need to ask your "
                                       "permission for using your data to serve "
                                       "personalised ads. If you don't allow tracking, we won't be "
                                       "able to serve more relevant ads "
                                       "to you.",
                                       true};
    static constexpr RemoteKey IDFAPromptlevels{"IDFAPromptlevels", RemoteKeyType::IntList, "0,2,7",
                                                true};
    static constexpr RemoteKey IDFAPopupType{"IDFAPopupType", RemoteKeyType::Int, "0", true};
    static constexpr RemoteKey SubmarinePlayerHealth{"SubmarinePlayerHealth", RemoteKeyType::Int,
                                                     "3", true};
    static constexpr RemoteKey EnableCrossPromoMiniRectLevel{"EnableCrossPromoMiniRectLevel",
                                                             RemoteKeyType::Int, "100", true};
    static constexpr RemoteKey ForcedCrossPromoIndices{
        "ForcedCrossPromoIndices", RemoteKeyType::IntList, "3,6,10,15,20,25", true};
    static constexpr RemoteKey playerProgressMaxSessionId{"playerProgressMaxSessionId",
                                                          RemoteKeyType::Int, "5", true};
    static constexpr RemoteKey BombEnabled{"BombEnabled", RemoteKeyType::Bool, "0", true};
    static constexpr RemoteKey CollectKeyStartLevel{"CollectKeyStartLevel", RemoteKeyType::Int, "2",
                                                    true};
    static constexpr RemoteKey SpinMeterEnabled{"SpinMeterEnabled", RemoteKeyType::Bool, "1", true};
    static constexpr RemoteKey LocalNotificationEnabled{"LocalNotificationEnabled",
                                                        RemoteKeyType::Bool, "1", true};
    static constexpr RemoteKey NotificationDays{"NotificationDays", RemoteKeyType::Text, "1,2,5,7",
                                                true};
    static constexpr RemoteKey ChestPanel{"ChestPanel", RemoteKeyType::Int, "3", true};
  };

  // All keys in class order (42).
  static const std::vector<RemoteKey>& AllKeys();

  // The service layer registers its source at start-up; null puts the null source back. The source
  // belongs to the current run.
  static void SetRemoteConfigSource(std::shared_ptr<RemoteConfigSource> source);
  static const RemoteConfigSource& Source();

  // Readiness: no service registered; the service is ready; not ready (defaults answer).
  static bool IsNull();
  static bool IsInitiated();
  static bool Unsafe();

  // Remote getters, in the order of the keys.
  static std::vector<int> GetAdSequence();
  static int GetMatchRequirementForBuyProductByPlayPanel();
  static bool IsHomeScreenCrossPromoEnabled();
  static bool GetCrossPromoMiniStatus();
  static bool IsLandLayoutEnabled();
  static bool IsendPanelUItypeEnabled();
  static int GetGamePlayTime();
  static bool IsVictoryPanelEnabled();
  static int IsUnlockWithPercentageStartLevel();
  static int GetVictoryPanel();
  static bool IsProductGetAdShowEnabled();
  static int returnValue_ad_count_byStar();
  static bool IsSnipeLoadAllSession();
  static int SnipeBackToHomeCount();
  static std::string SnipeBackToHomeCountModifier();
  static int GetInInterestitialADCount();
  static int IsBannerActivated();
  static int GetPlayerControllerScope();
  static int GetMineLevelMuliplier();
  static bool IsTenjinEnabled();
  static int GetConversionValueLifetime();
  static std::string GetSubmarineFightModifier();
  static std::string GetBrawlBattleModifier();
  static std::string GetBreachModifier();
  static std::string GetSnipeInterestitialAdModifier();
  static int GetInitialCVThresholdForImpression();
  static int GetCVStepForImpression();
  static int GetInitialCVThresholdForPurchase();
  static int GetCVStepForPurchase();
  static std::string GetIDFAPromptMessage();
  static std::vector<int> GetIDFAPromptShowLevels();
  static int GetIDFAPromptType();
  static int GetSubmarinePlayerHealth();
  static int GetCrossPromoMiniRectEnabledLevel();
  static std::vector<int> ForcedCrossPromoIndices();
  static int GetPlayerProgressMaxSessionId();
  static bool IsRewardBombEnabled();
  static int GetCollectKeyStartLevel();
  static bool IsSpinMeterEnabled();
  static bool LocalNotificationEnabled();
  static std::string LocalNotificationOrdinalDays();
  static int GetChestLevelsValue();

  // The last result of GetAdSequence (empty before the first call).
  static const std::vector<int>& adOrderList();

  // Generic reads of one key, as the typed getters do them.
  static int GetInt(const RemoteKey& key);
  static bool GetBool(const RemoteKey& key);
  static std::string GetText(const RemoteKey& key);
  static std::vector<int> GetIntList(const RemoteKey& key);

  // Fixed tuning values (not remote).
  static float LevelFactorForLevel(int level) { return 1.0f + 0.3f * static_cast<float>(level); }
  // The level from which a creature counts as adult (11) or legendary (21); the same for every
  // fighter, whatever entry is passed.
  static int GetAdultAgeLevelOf() { return 11; }
  template <class FighterInfo>
  static int GetAdultAgeLevelOf(const FighterInfo&) {
    return GetAdultAgeLevelOf();
  }
  static int GetLegendaryAgeLevelOf() { return 21; }
  template <class FighterInfo>
  static int GetLegendaryAgeLevelOf(const FighterInfo&) {
    return GetLegendaryAgeLevelOf();
  }
  static int GetSecondEvolveLevelCapacity() { return 20; }
  static FightDragonType GetFightDragonType(int battleType) { return FightDragonType::Auto; }
  static int MaxFighterInTeam(int battleType = 1) {
    return GetFightDragonType(battleType) == FightDragonType::Skill ? 3 : 6;
  }
  static bool getRescueMeEnable() { return false; }
  static int RarityFactorMultiplier() { return 100; }
};
