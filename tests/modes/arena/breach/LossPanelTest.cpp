// The evolution round's loss panel: what it pays, on every road out of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/arena/breach/screens/FA_PanelLevelFailed.h"
#include "tests/modes/arena/breach/BreachRun.h"

namespace Reefgulp {
namespace {

// The wallet and the ads of the mode services, scripted: a rewarded ad answers with `adRewarded`,
// an interstitial is shown when `interstitialReady`.
class ScriptedModeServices : public Tovrik::ModeServices {
 public:
  int coins = 100;
  bool adRewarded = true;
  bool interstitialReady = false;
  int rewardedAsked = 0, homes = 0;
  std::string placement;
  int Coins() override { return coins; }
  // Payment always succeeds and stays in memory, so a test can read the balance straight from
  // `coins`.
  bool AddCoins(int amount) override {
    coins += amount;
    return true;
  }
  // No bonus is added, so the sums paid depend on the round's coins and the ad alone.
  DBVIPInfo::CoinBonus VipCoinBonus() override { return {}; }
  // The answer comes inside the call, so the ad's outcome is already settled when the button press
  // returns.
  void ShowRewarded(BoolCallback done, const std::string& p) override {
    ++rewardedAsked;
    placement = p;
    done(adRewarded);
  }
  // `closed` runs only if an ad was shown; otherwise the caller has just the false return to go
  // on.
  bool ShowInterstitialIfReady(const std::string&, BoolCallback closed) override {
    if (interstitialReady) closed(true);
    return interstitialReady;
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowVideoAdOrCrossPromoVideo(BoolCallback done) override { done(false); }
  void RemoveMiniCrossPromo() override {}
  void SetMiniCrossPromoActive(bool) override {}
  void SelectCrossPromoMiniAd() override {}
  void SendBattleStatus(int, int, int, const std::string&, GameType) override {}
  void SendUserActivity(const std::string&) override {}
  bool SendProgressionOnce(const std::string&) override { return true; }
  void LogAnalyticsEvent(const std::string&) override {}
  void OpenPanel(int, engine::Transform*) override {}
  void LoadPgBoard(engine::Transform*) override {}
  // Only counted: no scene is loaded from here.
  void GoHome() override { ++homes; }
  void RestoreScreenSleep() override {}
  bool RateGameIfEligible(int) override { return false; }
};

// Opens the panel on a bare canvas instead of after a played round, with the scripted wallet
// standing in for the real services.
class BreachLossPanel : public breachtest::BreachRun {
 protected:
  void SetUp() override {
    StartProcess();
    engine::PlayerPrefs::SetInt("gamePlayCounter", 0);
    // Must follow StartProcess, which registers the game's own services; the scripted ones then
    // replace them in the context.
    BreachContext::Current().SetServices(wallet, extras);
    engine::Process::Current().scenes().Register("PanelTest", 96, [](engine::Scene& scene) {
      engine::Scene::BuildScope building(scene);
      engine::UiFactory::CreateCanvas("Canvas", 10);
    });
    engine::Process::Current().scenes().LoadSceneNow("PanelTest");
  }
  // `coin` is what the round earned. The step runs the panel's first frame; the returned reference
  // is good only while the panel exists.
  FA_PanelLevelFailed& Open(int coin) {
    engine::GameObject& root =
        FA_PanelLevelFailed::Build(&engine::GameObject::Find("Canvas")->transform(), coin);
    Step();
    return *root.GetComponent<FA_PanelLevelFailed>();
  }
  static int Played() { return engine::PlayerPrefs::GetInt("gamePlayCounter", 0); }

  std::shared_ptr<ScriptedModeServices> wallet = std::make_shared<ScriptedModeServices>();
};

TEST_F(BreachLossPanel, EachRoadOutPaysTheRoundsCoinsOnceAndTheAdOnlyWhenWatched) {
  // `paid` is the total gained over the starting 100, including what the panel pays on opening;
  // `ads` is how many rewarded ads were asked for.
  struct Road {
    const char* name;
    bool next, rewarded, interstitial, home;
    int paid, ads;
  };
  // A watched ad adds twice the round's coins to those already paid: 100 becomes 112 on opening,
  // then 136, which is 36 or 3 * 12. An ad broken off leaves the 12.
  const Road roads[] = {
      {"x2, ad watched", true, true, false, false, 3 * 12, 1},
      {"x2, ad not completed", true, false, false, false, 12, 1},
      {"no thanks, interstitial", false, false, true, false, 12, 0},
      {"no thanks, none ready", false, false, false, false, 12, 0},
      {"home", false, false, false, true, 12, 0},
  };
  for (const Road& road : roads) {
    wallet->coins = 100;
    wallet->rewardedAsked = 0;
    wallet->adRewarded = road.rewarded;
    wallet->interstitialReady = road.interstitial;
    // The counter runs on from road to road, so each one is checked by its difference.
    const int played = Played();
    FA_PanelLevelFailed& panel = Open(12);
    EXPECT_EQ(wallet->coins, 112) << road.name;  // paid as the panel opens
    EXPECT_FALSE(panel.btnNoThanks.get()->gameObject().activeSelf());
    // The no-thanks button stays hidden at first and must have appeared after 3.1 s.
    Advance(3.1f);
    ASSERT_TRUE(panel.btnNoThanks.get()->gameObject().activeSelf());
    // Copied while the panel surely exists, so the handle can be asked later whether the button is
    // still there without touching the panel.
    const auto home = panel.btnHome;
    if (road.next) {
      panel.btnNext.get()->Press();
      panel.btnNext.get()->Press();  // a second tap is no second choice
      // Called directly, as this road has already been chosen: it may neither pay again nor count
      // a second round.
      panel.OnClickNoThanks();
    } else if (road.home) {
      panel.btnHome.get()->Press();
    } else {
      panel.btnNoThanks.get()->Press();
    }
    if (home.get()) panel.HomeCallBack();  // too late: already on its way
    Advance(2.0f);                         // past the close; the scene starts again
    EXPECT_EQ(wallet->coins - 100, road.paid) << road.name;
    EXPECT_EQ(wallet->rewardedAsked, road.ads) << road.name;
    // Leaving for home counts as a played round just like the other roads.
    EXPECT_EQ(Played(), played + 1) << road.name;
    if (road.next) EXPECT_EQ(wallet->placement, FA_PanelLevelFailed::kRewardedPlacement);
    EXPECT_EQ(wallet->homes, road.home ? 1 : 0) << road.name;
    // Reset here because the top of the loop resets only the coins and the ad count.
    wallet->homes = 0;
    // Gives the next road a fresh canvas with no panel left over from this one.
    engine::Process::Current().scenes().LoadSceneNow("PanelTest");
  }
}

}  // namespace
}  // namespace Reefgulp
