/*
 * Feeds a fake remote-config service to the static tag getters and checks what they return with no
 * service, with one that is not ready yet, and with good or malformed values. The getters fall
 * back to the default built into their key, and a value that changes later takes effect on the
 * next call without registering again. The service belongs to the run, so the tests that install
 * one share a fixture, while the key table and the fixed tuning numbers are checked without it.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CoreRun.h"
#include "src/core/AppDelegate.h"
#include "src/core/StringParse.h"
#include "src/core/TagManager.h"

namespace {

using shelltest::CoreRun;
using shelltest::FakeRemoteConfig;

class TagManagerRun : public CoreRun {
 protected:
  // Returns the same object that was registered, so a test can change its values or readiness
  // afterwards and see the getters follow.
  std::shared_ptr<FakeRemoteConfig> Register(bool ready = true) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->ready = ready;
    TagManager::SetRemoteConfigSource(remote);
    return remote;
  }
};

// Shared by the case without a service and the case with one that is not ready, which must look
// the same to callers. A changed default has to be changed here too.
void ExpectDefaults() {
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  EXPECT_FALSE(TagManager::GetCrossPromoMiniStatus());
  EXPECT_FALSE(TagManager::IsLandLayoutEnabled());
  EXPECT_TRUE(TagManager::IsSpinMeterEnabled());
  EXPECT_TRUE(TagManager::IsTenjinEnabled());
  EXPECT_TRUE(TagManager::LocalNotificationEnabled());
  EXPECT_EQ(TagManager::GetAdSequence(), std::vector<int>{701});
  EXPECT_EQ(TagManager::ForcedCrossPromoIndices(), (std::vector<int>{3, 6, 10, 15, 20, 25}));
  EXPECT_EQ(TagManager::GetIDFAPromptShowLevels(), (std::vector<int>{0, 2, 7}));
  EXPECT_EQ(TagManager::SnipeBackToHomeCountModifier(), "1,0");
  EXPECT_EQ(TagManager::GetSnipeInterestitialAdModifier(), "1,1");
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "1,2,5,7");
  EXPECT_EQ(TagManager::GetCrossPromoMiniRectEnabledLevel(), 100);
  EXPECT_EQ(TagManager::GetChestLevelsValue(), 3);
  EXPECT_EQ(TagManager::GetVictoryPanel(), 2);
  EXPECT_EQ(TagManager::IsBannerActivated(), 0);
  // rfind with position 0 can match at the start only, so this tests the beginning of the message
  // and leaves the rest free to change.
  EXPECT_EQ(TagManager::GetIDFAPromptMessage().rfind("Because of privacy regulations", 0), 0u);
}

TEST_F(TagManagerRun, DefaultsWithoutAService) {
  EXPECT_TRUE(TagManager::IsNull());
  EXPECT_FALSE(TagManager::IsInitiated());
  EXPECT_TRUE(TagManager::Unsafe());
  ExpectDefaults();
}

TEST_F(TagManagerRun, DefaultsUntilTheServiceIsReadyThenItsValues) {
  auto remote = Register(/*ready=*/false);
  // The values are stored before the service is ready, so ExpectDefaults below proves that they
  // are ignored and not merely absent.
  remote->values["GamePlayTime"] = std::string("45");
  remote->values["CrossPromoMiniOn"] = std::string("1");
  remote->values["adSearchOrder2"] = std::string("702,701,705");
  EXPECT_FALSE(TagManager::IsNull());
  EXPECT_TRUE(TagManager::Unsafe());
  ExpectDefaults();

  remote->ready = true;
  EXPECT_FALSE(TagManager::Unsafe());
  EXPECT_EQ(TagManager::GetGamePlayTime(), 45);
  EXPECT_TRUE(TagManager::GetCrossPromoMiniStatus());
  EXPECT_EQ(TagManager::GetAdSequence(), (std::vector<int>{702, 701, 705}));
  // Holds the list the GetAdSequence call just returned; a restart empties it again.
  EXPECT_EQ(TagManager::adOrderList(), (std::vector<int>{702, 701, 705}));
  // Keys the service holds no value for keep their defaults.
  EXPECT_EQ(TagManager::GetChestLevelsValue(), 3);
  EXPECT_TRUE(TagManager::IsSpinMeterEnabled());
}

TEST_F(TagManagerRun, EveryCallReadsTheServiceAgain) {
  auto remote = Register();
  // The service may deliver a number as a double as well as text: 40.0 here and "45" in the test
  // above both read as whole numbers.
  remote->values["GamePlayTime"] = 40.0;
  EXPECT_EQ(TagManager::GetGamePlayTime(), 40);
  remote->values["GamePlayTime"] = 50.0;
  EXPECT_EQ(TagManager::GetGamePlayTime(), 50);
}

TEST_F(TagManagerRun, SwitchesAreTrueOnlyForOne) {
  auto remote = Register();
  // A switch is on for exactly one, not for any non-zero value: "2" and 2.0 give false. Text is
  // accepted with blanks around it, so " 1 " gives true.
  const std::vector<std::pair<FakeRemoteConfig::Value, bool>> cases = {{std::string("1"), true},
                                                                       {std::string("2"), false},
                                                                       {std::string("0"), false},
                                                                       {1.0, true},
                                                                       {2.0, false},
                                                                       {true, true},
                                                                       {false, false},
                                                                       {std::string(" 1 "), true}};
  for (const auto& [value, expected] : cases) {
    remote->values["LandLayoutEnabled"] = value;
    // The index printed on failure is the position of the held type within the value, which tells
    // text, number and bool cases apart.
    EXPECT_EQ(TagManager::IsLandLayoutEnabled(), expected) << value.index();
  }
}

TEST_F(TagManagerRun, WrongTypedValuesFallBackToTheDefaultWithOneLogLine) {
  auto remote = Register();
  // Each value breaks its key in a different way: a word or a fraction for a whole number, one bad
  // piece in a list, a pair with one half, a number for text, a word for a switch. One bad piece
  // rejects the whole list, so "3,six,10" gives the default six entries and not 3 and 10.
  remote->values["GamePlayTime"] = std::string("thirty");
  remote->values["ChestPanel"] = 2.5;
  remote->values["ForcedCrossPromoIndices"] = std::string("3,six,10");
  remote->values["SnipeBackToHomeCountModifier"] = std::string("5");
  remote->values["SnipeInterestitialAdModifier"] = std::string("1,1;ten,2");
  remote->values["IDFAMsg"] = 7.0;
  remote->values["SpinMeterEnabled"] = std::string("yes");

  shelltest::LogCapture log;
  // Three rounds, because a single call could not show that repeated reads of the same bad value
  // log once.
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
    EXPECT_EQ(TagManager::GetChestLevelsValue(), 3);
    EXPECT_EQ(TagManager::ForcedCrossPromoIndices(), (std::vector<int>{3, 6, 10, 15, 20, 25}));
    EXPECT_EQ(TagManager::SnipeBackToHomeCountModifier(), "1,0");
    EXPECT_EQ(TagManager::GetSnipeInterestitialAdModifier(), "1,1");
    EXPECT_EQ(TagManager::GetIDFAPromptMessage(), TagManager::Keys::IDFAMsg.defaultValue);
    EXPECT_TRUE(TagManager::IsSpinMeterEnabled());
  }
  for (const char* key :
       {"GamePlayTime", "ChestPanel", "ForcedCrossPromoIndices", "SnipeBackToHomeCountModifier",
        "SnipeInterestitialAdModifier", "IDFAMsg", "SpinMeterEnabled"}) {
    // The quotes are part of the search text, so a key is not counted when it merely occurs inside
    // a longer name.
    EXPECT_EQ(log.Count(std::string("\"") + key + "\""), 1) << key;
  }

  // A mended value is used at once.
  remote->values["GamePlayTime"] = std::string("60");
  EXPECT_EQ(TagManager::GetGamePlayTime(), 60);
}

TEST_F(TagManagerRun, ListsKeepTheServiceOrder) {
  auto remote = Register();
  remote->values["ForcedCrossPromoIndices"] = std::string("25,3,10");
  EXPECT_EQ(TagManager::ForcedCrossPromoIndices(), (std::vector<int>{25, 3, 10}));
  remote->values["adSearchOrder2"] = 705.0;  // a bare number is a list of one
  EXPECT_EQ(TagManager::GetAdSequence(), std::vector<int>{705});
  // A pair list comes back as the text itself, not as parsed numbers.
  remote->values["SnipeInterestitialAdModifier"] = std::string("1,1;10,2");
  EXPECT_EQ(TagManager::GetSnipeInterestitialAdModifier(), "1,1;10,2");
}

TEST_F(TagManagerRun, TheSourceBelongsToTheRun) {
  Register()->values["GamePlayTime"] = 90.0;
  EXPECT_EQ(TagManager::GetGamePlayTime(), 90);
  // A new run starts without a source, so the 90 set above must not leak into it.
  Restart();
  EXPECT_TRUE(TagManager::IsNull());
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  EXPECT_TRUE(TagManager::adOrderList().empty());
}

TEST(TagManagerKeys, AllFortyTwoKeysWithReadableDefaults) {
  const auto& keys = TagManager::AllKeys();
  // Adding or removing a key means changing this count, and the first and last names pin both ends
  // of the table.
  ASSERT_EQ(keys.size(), 42u);
  EXPECT_STREQ(keys.front().name, "adSearchOrder2");
  EXPECT_STREQ(keys.back().name, "ChestPanel");
  std::set<std::string> names;
  for (const auto& key : keys) {
    EXPECT_TRUE(names.insert(key.name).second) << "duplicate " << key.name;
    // Exactly one key is expected to be unregistered; the comparison fails both if that key
    // becomes registered and if another stops being so.
    EXPECT_EQ(key.registered, std::string(key.name) != "UnlockWithPercentageStartLevel")
        << key.name;
    const std::string value = key.defaultValue;
    switch (key.type) {
      case RemoteKeyType::Int:
        EXPECT_TRUE(StringParse::ToInt(value)) << key.name;
        break;
      case RemoteKeyType::Bool:
        EXPECT_TRUE(value == "0" || value == "1") << key.name;
        break;
      case RemoteKeyType::Pair:
      case RemoteKeyType::PairList:
      case RemoteKeyType::IntList:
        // One check serves all three list types: splitting at ";" and then "," turns "1,0" into 1
        // and 0, and a plain list without ";" passes through the outer loop once.
        for (const auto& pair : AppDelegate::ComponentsSeparatedByString(value, ";")) {
          for (const auto& piece : AppDelegate::ComponentsSeparatedByString(pair, ",")) {
            EXPECT_TRUE(StringParse::ToInt(piece)) << key.name;
          }
        }
        break;
      case RemoteKeyType::Text:
        EXPECT_FALSE(value.empty()) << key.name;
        break;
    }
  }
  EXPECT_TRUE(names.count("EnableTenjin"));
}

TEST(TagManagerFixed, TuningValues) {
  for (int battleType = 0; battleType <= 3; ++battleType) {
    EXPECT_EQ(TagManager::MaxFighterInTeam(battleType), 6);
    EXPECT_EQ(TagManager::GetFightDragonType(battleType), FightDragonType::Auto);
  }
  EXPECT_EQ(TagManager::MaxFighterInTeam(), 6);
  EXPECT_FLOAT_EQ(TagManager::LevelFactorForLevel(0), 1.0f);
  EXPECT_FLOAT_EQ(TagManager::LevelFactorForLevel(10), 4.0f);
  EXPECT_EQ(TagManager::GetAdultAgeLevelOf(42), 11);
  EXPECT_EQ(TagManager::GetLegendaryAgeLevelOf(std::string("any fighter")), 21);
  EXPECT_EQ(TagManager::GetSecondEvolveLevelCapacity(), 20);
  EXPECT_FALSE(TagManager::getRescueMeEnable());
  EXPECT_EQ(TagManager::RarityFactorMultiplier(), 100);
}

}  // namespace
