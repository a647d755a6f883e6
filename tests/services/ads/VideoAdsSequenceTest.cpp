/*
 * Checks how VideoAdsManager walks the remote list of provider codes, loading until one ad is
 * held, and what it reports on the way. A run sets the list and the load results first, then
 * starts the manager, which waits for the networks to answer their Init before it requests
 * anything. Failures move the search to the next code, an exhausted list is tried again later, and
 * a closed video starts the next load. The last two tests need no run: they call the placeholder
 * networks and the code mapping directly.
 */
#include <string>
#include <vector>

#include "services/ads/AdsRun.h"
#include "src/services/ads/AdmobController.h"
#include "src/services/ads/FANController.h"
#include "src/services/ads/IrnSrcController.h"
#include "src/services/ads/VideoAdsType.h"

namespace adstest {
namespace {

using Tovrik::VideoAdsType;

class VideoAdsSequenceTest : public AdsRun {};

// One provider list with its scripted loads and the state expected once start-up has settled.
struct ListCase {
  const char* list;
  std::vector<std::pair<std::string, Load>> loads;  // scripted loads per unit setting
  std::vector<std::string> reports;                 // ad-report flags after start-up
  int index;                                        // position after start-up
  bool available;
  VideoAdsType held;
};

TEST_F(VideoAdsSequenceTest, ProviderListDrivesTheLoadsAndTheirReports) {
  // After a successful load the index stands two places before the code that loaded, but not below
  // 0: for "101,201,701" that is 2 - 2 = 0, and for "701" it is 0 as well. An exhausted list
  // leaves it at the list's length, 2 in the last case.
  const ListCase cases[] = {
      {"701", {}, {"request_sent", "adload_complete"}, 0, true, VideoAdsType::VA_Applovin_Rewarded},
      // The placeholder networks fail at once; each failure with a next code is reported.
      {"101,201,701",
       {},
       {"request_sent", "adload_failed", "request_sent", "adload_failed", "request_sent",
        "adload_complete"},
       0,
       true,
       VideoAdsType::VA_Applovin_Rewarded},
      // A rewarded no-fill moves on to the mediation interstitial.
      {"701,801",
       {{Tovrik::AdPlacement::applovin_default_rewarded_key, Load::NoFill}},
       {"request_sent", "adload_failed", "request_sent", "adload_complete"},
       0,
       true,
       VideoAdsType::VA_Applovin_Interstitial},
      // Codes without a unit fail before any request; the list is exhausted at once.
      {"702,209", {}, {"adload_failed"}, 2, false, VideoAdsType::VA_AdMob},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.list);
    // The list and the load results belong to a run, so they are set after FreshRun, and before
    // StartVideoAds, which already uses them.
    FreshRun();
    remote->values["adSearchOrder2"] = std::string(c.list);
    for (const auto& [setting, result] : c.loads)
      mediation->ScriptLoad(Unit(setting.c_str()), result);
    Tovrik::VideoAdsManager& manager = StartVideoAds();
    EXPECT_EQ(AdReports(), c.reports);
    EXPECT_EQ(manager.adSearchIndex, c.index);
    EXPECT_EQ(manager.IsVideoAdsAvailable(), c.available);
    // Also compared when nothing is available: the last case ends on code 209, whose kind stays in
    // the field without an ad behind it.
    EXPECT_EQ(manager.runningAdType, c.held);
  }
}

TEST_F(VideoAdsSequenceTest, ALongListOfFailingCodesIsWalkedWithoutNesting) {
  // Placeholder networks (101) fail at once and codes without a unit (702) fail before any
  // request: a remote list of 20,000 of them used to nest one call per entry.
  std::string list;
  // Two codes per pass make 20,000 entries, so the closing 701 has index 20,000.
  for (int i = 0; i < 10000; ++i) list += "101,702,";
  list += "701";
  remote->values["adSearchOrder2"] = list;
  Tovrik::VideoAdsManager& manager = StartVideoAds();
  EXPECT_TRUE(manager.IsVideoAdsAvailable());
  EXPECT_EQ(manager.runningAdType, VideoAdsType::VA_Applovin_Rewarded);
  // Two places before the code that loaded, the same step back as in the short lists.
  EXPECT_EQ(manager.adSearchIndex, 20000 - 2);
  // The failing codes in front cost the mediation service no request.
  EXPECT_EQ(mediation->loadRequests(RewardedUnit()), 1);
}

TEST_F(VideoAdsSequenceTest, LoadingStartsOnceWhenEveryProviderHasAnswered) {
  // Holds back the mediation service's answer until CompleteInit, while the other networks answer
  // by themselves.
  mediation->answersInit = false;
  Tovrik::VideoAdsManager& manager = Tovrik::VideoAdsManager::GetInstance();
  manager.Init();
  // A repeated Init must not start a second round of loading; the single rewarded request below
  // proves it.
  manager.Init();
  Advance(2.0f);
  // The placeholders answered, the mediation service did not: nothing loads yet.
  EXPECT_TRUE(manager.admobInitFlag && manager.fanInitFlag && manager.irnSrcInitFlag);
  EXPECT_EQ(mediation->loadRequests(RewardedUnit()), 0);
  // The last missing answer is what releases the loading.
  mediation->CompleteInit();
  Advance(1.0f);
  EXPECT_EQ(mediation->loadRequests(RewardedUnit()), 1);
  EXPECT_EQ(mediation->loadRequests(InterstitialUnit()), 1);  // the interstitial service started
  EXPECT_TRUE(mediation->sdkKeySet());
}

TEST_F(VideoAdsSequenceTest, ExhaustedListRetriesAfterTenSecondsNearItsEnd) {
  // Applies to the first load alone; the retry finds an ad.
  mediation->ScriptLoad(RewardedUnit(), Load::NoFill);
  Tovrik::VideoAdsManager& manager = StartVideoAds();
  // With a single code there is no next one, so the failure adds no adload_failed at this point.
  EXPECT_EQ(AdReports(), (std::vector<std::string>{"request_sent"}));
  EXPECT_TRUE(manager.restartScheduled());
  // Stays 0 while no ad is held and becomes the code itself, 701, after the successful retry.
  EXPECT_EQ(Tovrik::Networking::getInstance().selectedAd, 0);
  Advance(8.5f);  // 9.5 s after the failure
  EXPECT_EQ(mediation->loadRequests(RewardedUnit()), 1);
  // Goes past the ten seconds: 9.5 + 2.0 = 11.5 s after the failure.
  Advance(2.0f);
  EXPECT_EQ(mediation->loadRequests(RewardedUnit()), 2);
  EXPECT_TRUE(manager.IsVideoAdsAvailable());
  EXPECT_EQ(AdReports(), (std::vector<std::string>{"request_sent", "request_sent", "adload_failed",
                                                   "adload_complete"}));
  EXPECT_EQ(Tovrik::Networking::getInstance().selectedAd, 701);
}

TEST_F(VideoAdsSequenceTest, ClosedVideosAreCountedAndTheNextLoadStarts) {
  Tovrik::VideoAdsManager& manager = StartVideoAds();
  const std::string unit = RewardedUnit();
  // Scripted in the order of the two shows: one closed too early, one watched to the end with a
  // doubled closing notice.
  mediation->ScriptShow(unit, Show::DismissedEarly);
  mediation->ScriptShow(unit, Show::DuplicateHidden);
  std::vector<bool> results;
  for (int i = 0; i < 2; ++i) {
    // Fatal on purpose: without a loaded ad the show would answer false at once and the counts
    // below would mean nothing.
    ASSERT_TRUE(manager.IsVideoAdsAvailable());
    manager.ShowVideoAds([&](bool rewarded) { results.push_back(rewarded); });
    Advance(2.0f);
  }
  // The duplicate hidden notice of the second ad counts nothing twice.
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  // Both videos count as impressions, but RewardedCountKey counts just the watched one.
  EXPECT_EQ(Pref("videoAdsImpression"), 2);
  EXPECT_EQ(Pref("AdCounter"), 2);
  EXPECT_EQ(Pref("RewardedCountKey"), 1);
  EXPECT_EQ(Tovrik::Networking::getInstance().total_ad_show_counter, 2);
  // One load at start-up and one after each of the two closed videos.
  EXPECT_EQ(mediation->loadRequests(unit), 3);
  const auto reports = AdReports();
  // Searched for instead of comparing the whole list, as load reports are mixed in between. Flags
  // set together are joined with a plus sign.
  EXPECT_NE(std::find(reports.begin(), reports.end(), "ad_cross"), reports.end());
  EXPECT_NE(std::find(reports.begin(), reports.end(), "ad_cross+adshow_complete"), reports.end());
}

TEST_F(VideoAdsSequenceTest, ShowWithNothingLoadedAnswersFalseAtOnce) {
  mediation->ScriptLoad(RewardedUnit(), Load::NoFill);
  Tovrik::VideoAdsManager& manager = StartVideoAds();
  Outcome outcome;
  // No time is advanced, so the answer has to come from inside the call. No impression is counted
  // for it.
  manager.ShowVideoAds(outcome.Callback());
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.value, false);
  EXPECT_EQ(Pref("videoAdsImpression"), 0);
}

TEST(PlaceholderNetworks, InitAnswerTrueAndNeverHaveAnAd) {
  Tovrik::AdmobController admob;
  Tovrik::FANController fan;
  Tovrik::IrnSrcController irnSrc;
  // Called through the shared interface, as the manager would use them. Each gets a fresh list of
  // answers, so results do not mix.
  for (Tovrik::IAds* network : std::vector<Tovrik::IAds*>{&admob, &fan, &irnSrc}) {
    std::vector<bool> answers;
    auto record = [&](bool value) { answers.push_back(value); };
    network->Init(record);
    network->LoadRewardedAd("unit", record);
    network->LoadInterstitialAd("unit", record);
    network->ShowRewardedAd(record);
    network->ShowIterstitialAd(record);
    // In call order: Init true, then two loads and two shows false. All five arrive without a
    // frame having run.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(network->IsRewardedAdAvailable());
    EXPECT_FALSE(network->IsInterstitialAdAvailable());
  }
}

TEST(VideoAdsTypeOfCode, RangesPickTheKind) {
  // The values sit on both sides of the limits: 300, 500, 700 and 900 still belong to the lower
  // range, and the next number starts another kind.
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(150), VideoAdsType::VA_FaceBookAds);
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(300), VideoAdsType::VA_AdMob);
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(301), VideoAdsType::VA_FaceBookAds_Interstitial);
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(500), VideoAdsType::VA_Admob_Interstitial);
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(501), VideoAdsType::VA_IrnSrc);
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(700), VideoAdsType::VA_IrnSrc_Interstitial);
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(701), VideoAdsType::VA_Applovin_Rewarded);
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(900), VideoAdsType::VA_Applovin_Interstitial);
  // Beyond the last range the mapping falls back to VA_AdMob instead of failing.
  EXPECT_EQ(Tovrik::VideoAdsTypeOfCode(901), VideoAdsType::VA_AdMob);
  // A code can have a kind and still no unit setting. The empty result is how such a code shows
  // that it cannot be requested.
  EXPECT_EQ(Tovrik::AdPlacement::SettingOfCode(900), "");
  EXPECT_EQ(Tovrik::AdPlacement::SettingOfCode(105), "fb_placement_id_default");
}

}  // namespace
}  // namespace adstest
