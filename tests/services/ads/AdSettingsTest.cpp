/*
 * Checks that ad keys and unit ids start from built-in defaults, that a JSON file in the data
 * folder can replace them one by one, and that none of the checked keys shows up in the log. The
 * file is written while a host runs, so the host is restarted before the values are read back.
 */
#include <fstream>
#include <string>

#include "engine/platform/Platform.h"
#include "services/ads/AdsRun.h"
#include "src/services/ads/AdViewer.h"
#include "src/services/ads/MobileAdsManager.h"

namespace adstest {
namespace {

using Tovrik::AdPlacement;

class AdSettingsTest : public AdsRun {};

TEST_F(AdSettingsTest, KeysAreSettingsWithDefaultsAndNeverReachTheLog) {
  const std::string key = AdPlacement::Current().Get(AdPlacement::applovin_app_key);
  EXPECT_EQ(key.size(), 86u);
  EXPECT_EQ(RewardedUnit().size(), 16u);
  EXPECT_EQ(InterstitialUnit().size(), 16u);
  EXPECT_FALSE(AdPlacement::Current().UnitIdOfCode(104).empty());
  EXPECT_EQ(AdPlacement::Current().UnitIdOfCode(104),
            AdPlacement::Current().Get("fb_placement_id_upperTH"));
  EXPECT_EQ(AdPlacement::Current().UnitIdOfCode(702), "");

  // The capture opens before the start-up so that initialising, loading and showing all fall
  // inside it.
  shelltest::LogCapture log;
  remote->values["IsBannerEnabled"] = 1.0;
  StartVideoAds();
  Outcome outcome;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(outcome.Callback(), "PGBoard");
  Advance(1.0f);
  ASSERT_TRUE(host().Tap("PlaceholderAd/CloseButton"));
  Tovrik::MobileAdsManager::GetInstance().ShowInterstitial();
  Advance(1.0f);
  // Proves that the key was really handed to the mediation; without this, a key that was never
  // used would pass the log check too.
  EXPECT_TRUE(mediation->sdkKeySet());
  for (const std::string& secret : {key, RewardedUnit(), InterstitialUnit()})
    EXPECT_EQ(log.Count(secret), 0) << secret;
}

TEST_F(AdSettingsTest, SettingsFileOfTheDataFolderReplacesDefaults) {
  const auto file =
      engine::Process::Current().platform().PersistentDataPath() / AdPlacement::kSettingsFileName;
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the restart.
  std::ofstream(file)
      << R"({"applovin_app_key": "account-key", "applovin_default_rewarded_key": 7})";
  host().Restart();
  EXPECT_EQ(AdPlacement::Current().Get(AdPlacement::applovin_app_key), "account-key");
  // A value that is not a text is ignored.
  EXPECT_EQ(RewardedUnit(), "00000000000000a1");

  std::ofstream(file) << "{ not json";
  shelltest::LogCapture log;
  host().Restart();
  // An unreadable file brings back the 86-character default; the 11-character "account-key" of the
  // run before does not survive.
  EXPECT_EQ(AdPlacement::Current().Get(AdPlacement::applovin_app_key).size(), 86u);
  EXPECT_EQ(log.Count("ad-settings.json is not a JSON object"), 1);
}

}  // namespace
}  // namespace adstest
