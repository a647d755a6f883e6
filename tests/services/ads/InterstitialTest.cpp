/*
 * Runs interstitials and the banner against the scripted mediation and checks who gets an ad,
 * when, and what the caller is told. A test scripts the next load or show first, then makes the
 * request and advances the clock so that the ad can close and its callback run. Remote values and
 * the VIP port are set before the video-ad sequence starts, because the first load and the banner
 * are decided there.
 */
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdsRun.h"
#include "src/services/ads/MobileAdsManager.h"
#include "src/core/AppDelegate.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/ports/VipPort.h"

namespace adstest {
namespace {

using Tovrik::MobileAdsManager;

// A port with a fixed VIP level; its rewards are zero and its button calls do nothing, so only the
// level can influence the ads.
class VipLevel final : public VipPort {
 public:
  explicit VipLevel(int level) : level_(level) {}
  int GetVIPLevel() const override { return level_; }
  int GetBrewlReward(int) const override { return 0; }
  int GetSnipeReward(int) const override { return 0; }
  void ShowVIPButton() override {}
  void HideVIPButton() override {}

 private:
  int level_;
};

class InterstitialTest : public AdsRun {};

struct PacingCase {
  const char* remoteValue;  // nullptr: the built-in "2,3"
  std::vector<int> levels;  // levels that show an interstitial
};

// A mode's end of game: when the remote (a, b) pacing says so, it shows an interstitial.
TEST_F(InterstitialTest, ModesShowInterstitialsByTheRemotePacing) {
  // The first number is the first level with an ad and the second is the step: "2,3" gives 2, 5
  // and 8, and the next, 11, lies past the loop's end. A step of 0 means no repeat, so "3,0" gives
  // level 3 alone.
  const PacingCase cases[] = {{nullptr, {2, 5, 8}}, {"1,4", {1, 5, 9}}, {"3,0", {3}}};
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.remoteValue ? c.remoteValue : "default");
    // The counters checked below are stored preferences; without emptying them the second case
    // would start from the three shows of the first.
    FreshRun();
    if (c.remoteValue) remote->values["BrawlBattleModifier"] = std::string(c.remoteValue);
    StartVideoAds();
    std::vector<int> shown;
    for (int level = 1; level <= 9; ++level) {
      if (!AppDelegate::CheckTagManagerStringTagStatus(level, TagManager::GetBrawlBattleModifier()))
        continue;
      ASSERT_TRUE(MobileAdsManager::GetInstance().IsInterstitialAdAvialable());
      // Each ad also repeats its hidden notice: it must count once.
      mediation->ScriptShow(InterstitialUnit(), Show::DuplicateHidden);
      // The callback runs during the Advance below, so the level is captured by value; a second
      // call for the same ad would add the level twice and fail the comparison.
      MobileAdsManager::GetInstance().ShowInterstitial([&shown, level](bool dismissed) {
        if (dismissed) shown.push_back(level);
      });
      Advance(2.0f);  // the ad closes and the next one loads
    }
    EXPECT_EQ(shown, c.levels);
    const int count = static_cast<int>(c.levels.size());
    // The stored counter runs from a base of 100000, so three ads leave 100003; -1 is the fallback
    // for a key that was never written.
    EXPECT_EQ(Pref("IntAdCounter", -1), count ? 100000 + count : -1);
    EXPECT_EQ(Pref("InterstitialCountKey"), count);
    EXPECT_EQ(CountEvent("gaeinterstial_show"), count);
    EXPECT_EQ(CountEvent("gaeinterstial_complete"), count);
  }
}

TEST_F(InterstitialTest, VipPlayersGetNoInterstitialsOrBanner) {
  ShellPorts::Current().SetVip(std::make_shared<VipLevel>(1));
  remote->values["IsBannerEnabled"] = 1.0;
  StartVideoAds();
  MobileAdsManager& ads = MobileAdsManager::GetInstance();
  // The VIP level stops the ad at the load, not just at the show.
  EXPECT_EQ(mediation->loadRequests(InterstitialUnit()), 0);
  EXPECT_FALSE(ads.IsInterstitialAdAvialable());
  Outcome outcome;
  ads.ShowInterstitial(outcome.Callback());
  // The caller is still answered, once and with no time passing, so a game waiting on the callback
  // can go on.
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.value, false);
  ads.ShowBanner();
  EXPECT_FALSE(mediation->bannerCreated());
}

TEST_F(InterstitialTest, CallbackWaitingForAnAdIsCalledWhenTheNextOneCloses) {
  // Holding back the initialisation guarantees that no ad is ready when the first request arrives.
  mediation->answersInit = false;
  Tovrik::VideoAdsManager::GetInstance().Init();
  Outcome first;
  MobileAdsManager::GetInstance().ShowInterstitial(first.Callback());
  EXPECT_EQ(first.count, 0);
  mediation->CompleteInit();
  Advance(1.0f);
  mediation->ScriptShow(InterstitialUnit(), Show::Rewarded);
  // This request brings no callback of its own, so the answer checked below can only reach the one
  // left waiting.
  MobileAdsManager::GetInstance().ShowInterstitial();
  Advance(2.0f);
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(first.value, true);
}

TEST_F(InterstitialTest, DisplayFailureAnswersFalseAndLoadsTheNext) {
  mediation->ScriptLoad(InterstitialUnit(), Load::NoFill);
  StartVideoAds();
  // A failed load is logged as a load too and not retried.
  EXPECT_EQ(CountEvent("gaeinterstial_load"), 1);
  EXPECT_FALSE(MobileAdsManager::GetInstance().IsInterstitialAdAvialable());
  Advance(20.0f);
  EXPECT_EQ(mediation->loadRequests(InterstitialUnit()), 1);

  // A second Init asks for a new load, which the 20 seconds of waiting did not.
  MobileAdsManager::GetInstance().Init();
  Advance(1.0f);
  mediation->ScriptShow(InterstitialUnit(), Show::DisplayFailed);
  Outcome outcome;
  MobileAdsManager::GetInstance().ShowInterstitial(outcome.Callback());
  Advance(1.0f);
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.value, false);
  // One load without fill, one from the second Init and one after the failed display.
  EXPECT_EQ(mediation->loadRequests(InterstitialUnit()), 3);
  // The failed display still moves the counter by one.
  EXPECT_EQ(Pref("IntAdCounter"), 100001);
}

TEST_F(InterstitialTest, BannerFollowsTheRemoteSwitch) {
  StartVideoAds();
  MobileAdsManager::GetInstance().ShowBanner();
  EXPECT_FALSE(mediation->bannerCreated());
  MobileAdsManager::GetInstance().HideBanner();

  host().Restart();
  remote->values["IsBannerEnabled"] = 1.0;
  StartVideoAds();
  // With the switch on, the start-up itself creates the banner, before ShowBanner is called.
  EXPECT_TRUE(mediation->bannerCreated());
  MobileAdsManager::GetInstance().ShowBanner();
  EXPECT_TRUE(mediation->bannerVisible());
  MobileAdsManager::GetInstance().HideBanner();
  EXPECT_FALSE(mediation->bannerVisible());
}

}  // namespace
}  // namespace adstest
