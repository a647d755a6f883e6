// The Sniper's screens in the installed game: the briefing and its Play, the mission HUD, the
// victory panels with every way of paying, and the failure panel. Panels are opened the way the
// mission's end opens them (the UI root's OpenPanel) and then used by taps.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PrefabName.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/modes/shooting/sniper/screens/VictoryPanel.h"
#include "src/services/ads/MobileAdsManager.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/shell/home/HomeScene.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/reward/SpinMeterLevelComplete.h"
#include "src/shop/vip/VipProgress.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using Longsight::PrefabName;
using Show = Tovrik::LocalAdMediation::Show;

constexpr int kCoins = 1;
constexpr const char* kPlay = "PanelObjective/btnPlay";
constexpr const char* kMission = "PanelObjective/txtLevelNo";
constexpr const char* kObjective = "PanelObjective/notBrawlBattle/txtObjective";
constexpr const char* kVictory = "VictoryPanel";
constexpr const char* kClaim = "VictoryPanel/oldSystem/btnClaimAd";
constexpr const char* kCross = "VictoryPanel/btnCross";
constexpr const char* kNext = "VictoryPanel/btnNext";
constexpr const char* kMeterAd = "VictoryPanel/adSpinMeter/SpinMeter/WatchAdButton";
constexpr const char* kAdClose = "PlaceholderAd/CloseButton";
constexpr const char* kFailed = "PanelLevelFailed";
constexpr const char* kRestart = "PanelLevelFailed/btnRestart";
constexpr const char* kSkip = "PanelLevelFailed/btnSkipMission";
constexpr const char* kLevelComplete = "PanelLevelComplete";
constexpr const char* kOfferNext = "PanelVictoryIAP/btnNext";
// The claim without the meter, and no interstitial due after the first missions.
constexpr const char* kPlainClaim =
    R"({"SpinMeterEnabled": 0, "SnipeInterestitialAdModifier": "9,9"})";

std::string Name(int productId) {
  const auto info = DBProductInfo::GetProductInfo(productId);
  return info ? info->product_name.value_or("") : "";
}

class SniperScreens : public ::testing::Test {
 protected:
  // A new player's first session, landed in the Sniper scene at its first briefing.
  void StartAtBriefing(const std::string& remote = kPlainClaim) {
    game_.WriteRemoteConfig(remote);
    game_.Start();
    ASSERT_TRUE(game_.WaitFor(kPlay, 10.0f)) << "no briefing: " << game_.lastError();
    ASSERT_EQ(ActiveScene(), "Longsight");
  }
  // A later session: home first, then the Sniper scene loaded as the hub loads it.
  void StartLaterSession() {
    game_.Start();
    ASSERT_TRUE(game_.WaitGone("LoadingOverlay", 6.0f));
    engine::Process::Current().scenes().LoadScene("Longsight");
    ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f)) << game_.lastError();
  }
  static std::string ActiveScene() {
    return engine::Process::Current().scenes().activeScene().name();
  }
  long long Coins() const { return game_.ResourceAmount(kCoins).value_or(-1); }
  static int Pref(const char* key, int fallback = 0) {
    return engine::PlayerPrefs::GetInt(key, fallback);
  }
  // A panel of the mode, opened as the mission's end opens it.
  void Open(PrefabName name) {
    Longsight::UIManager* ui = Longsight::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->OpenPanel(name), nullptr);
    game_.Step(2);
  }
  // Play on the briefing: the mission runs (and the briefing is gone) until its panel opens.
  void PlayMission() {
    ASSERT_TRUE(game_.Tap(kPlay)) << game_.lastError();
    game_.Step(2);
  }
  // An interstitial shown by the panel is closed by the player.
  void CloseInterstitialIfShown() {
    if (game_.WaitFor(kAdClose, 1.0f)) ASSERT_TRUE(game_.Tap(kAdClose));
    game_.Step(2);
  }
  void NextAd(Show show) { game_.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), show); }

  testsupport::TempDir dir_{"deepfin-e2e-sniper"};
  e2e::GameRun game_{dir_.path() / "data"};
};

// The first briefing names mission 1 and its quota; Play stores the mode, starts the attempt and
// shows the HUD for it, and logs the play.
TEST_F(SniperScreens, BriefingPlayStartsTheMissionItNames) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  EXPECT_EQ(game_.TextOf(kMission).value_or(""), "Mission 1");
  EXPECT_EQ(game_.TextOf(kObjective).value_or(""), "Kill 1 " + Name(2808));
  ASSERT_TRUE(game_.Tap(kPlay)) << game_.lastError();
  game_.Step(2);
  EXPECT_FALSE(game_.Has("PanelObjective"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameMode", ""), "Longsight");
  auto* game = Longsight::GameManager::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->isGameStarted());
  EXPECT_TRUE(game_.Has("PanelGame"));
  EXPECT_EQ(game_.TextOf("PanelGame/TopBar/txtKillCount").value_or(""), "0/1");
  EXPECT_EQ(game_.TextOf("PanelGame/TopBar/txtBulletQuantity").value_or(""), "2");
  EXPECT_EQ(game_.TextOf("PanelGame/TopBar/txtTarget").value_or(""), Name(2808));
  EXPECT_FALSE(game_.Has("ResourceBarCanvas/ResourceBar"));
  game_.End();
  const auto events = game_.AnalyticsEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "LongviewPlay"), 1);
}

// The banner comes with Play from the remote "IsBannerEnabled"-th Sniper level on; never with 0.
TEST(SniperBriefing, PlayShowsTheBannerFromItsLevelOn) {
  struct Case {
    int bannerFrom, currentSniperLevel;
    bool shown;
  } cases[] = {{0, 5, false}, {3, 2, false}, {3, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bannerFrom) + " at " + std::to_string(c.currentSniperLevel));
    testsupport::TempDir dir{"deepfin-e2e-sniper-banner"};
    e2e::GameRun game(dir.path() / "data");
    game.WriteRemoteConfig(R"({"IsBannerEnabled": )" + std::to_string(c.bannerFrom) + "}");
    game.Start();
    ASSERT_TRUE(game.WaitFor(kPlay, 10.0f)) << game.lastError();
    engine::PlayerPrefs::SetInt("CurrentSniperLevel", c.currentSniperLevel);
    // The banner loaded, as the ad service has it once its video sequence has run.
    Tovrik::MobileAdsManager::GetInstance().LoadBanner();
    game.Advance(0.5f);
    ASSERT_TRUE(game.Tap(kPlay));
    game.Advance(0.5f);
    EXPECT_EQ(game.ads()->bannerVisible(), c.shown);
  }
}

// The HUD tells the health in fifths, hides the bar at 0 and shows it again for the next mission;
// each pop-up has its own timer; the alert's warning loop ends when the alert is cleared.
TEST_F(SniperScreens, HudHealthPopUpsAndAlert) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  ASSERT_TRUE(game_.Tap(kPlay));
  game_.Step(2);
  Longsight::PanelGame* hud = Longsight::MasterManager::Instance()->panelGame.get();
  ASSERT_NE(hud, nullptr);
  hud->UpdateHealthBar(10);
  EXPECT_FLOAT_EQ(hud->imgFill->fillAmount(), 1.0f);
  hud->UpdateHealthBar(2);
  EXPECT_FLOAT_EQ(hud->imgFill->fillAmount(), 0.4f);
  hud->UpdateHealthBar(0);
  EXPECT_FALSE(game_.Has("PanelGame/playerHealthBar"));
  hud->InitPanelGame();
  EXPECT_TRUE(game_.Has("PanelGame/playerHealthBar"));

  hud->ShowTextFirePopUp("Body Shot");
  game_.Advance(1.0f);
  hud->ShowTextFirePopUp("Head Shot");
  game_.Advance(0.4f);  // the first pop-up's 1.25 s are over: it hides the second
  EXPECT_FALSE(game_.Has("PanelGame/txtFirePopUp"));
  hud->ShowMissed(1.0f);
  EXPECT_TRUE(game_.Has("PanelGame/txtMissed"));
  EXPECT_EQ(game_.TextOf("PanelGame/txtMissed").value_or(""), "MISSED !");
  game_.Advance(1.1f);
  EXPECT_FALSE(game_.Has("PanelGame/txtMissed"));

  hud->ActiveAlert();
  EXPECT_TRUE(game_.Has("PanelGame/imgAlert"));
  EXPECT_TRUE(hud->alertSound);
  hud->alertSound = false;  // the player's death
  game_.Advance(2.0f);
  hud->InitPanelGame();  // the next mission: the alert is off
  EXPECT_FALSE(game_.Has("PanelGame/imgAlert"));
}

// Every way of taking the victory panel's reward credits the expected coins once, with the two
// stars of the opening, and hands over after the Part's wait.
TEST(SniperVictory, EachPaymentPathCreditsOnce) {
  struct Case {
    const char* name;
    std::string remote;
    int previousOpenings;  // "VictoryPanelCount" before this one
    int vipLevel;
    const char* tap;
    std::optional<Show> ad;  // the rewarded ad's answer; none: no rewarded ad
    bool meterAtX5;
    bool interstitial;  // Next shows the interstitial, closed by the player
    int multiplier;
    float handOver;  // seconds from the answer to the next briefing or home
  } cases[] = {
      {"claim at the first victory: x2", kPlainClaim, 0, 0, kClaim, Show::Rewarded, false, false, 2,
       2.5f},
      {"claim at the second victory: x3", kPlainClaim, 1, 0, kClaim, Show::Rewarded, false, false,
       3, 2.5f},
      {"claim declined", kPlainClaim, 0, 0, kClaim, Show::DismissedEarly, false, false, 1, 2.0f},
      {"claim that failed to show", kPlainClaim, 0, 0, kClaim, Show::DisplayFailed, false, false, 1,
       2.0f},
      {"the meter's ad at x5", R"({"SnipeInterestitialAdModifier": "9,9"})", 0, 0, kMeterAd,
       Show::Rewarded, true, false, 5, 2.5f},
      {"next without an interstitial due", kPlainClaim, 0, 0, nullptr, std::nullopt, false, false,
       1, 2.5f},
      {"next with the interstitial", R"({"SpinMeterEnabled": 0})", 0, 0, nullptr, std::nullopt,
       false, true, 1, 2.5f},
      {"claim with the VIP bonus", kPlainClaim, 0, 2, kClaim, Show::Rewarded, false, false, 2,
       2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir{"deepfin-e2e-sniper-pay"};
    e2e::GameRun game(dir.path() / "data");
    game.WriteRemoteConfig(c.remote);
    game.Start();
    ASSERT_TRUE(game.WaitFor(kPlay, 10.0f)) << game.lastError();
    engine::PlayerPrefs::SetInt("VictoryPanelCount", c.previousOpenings);
    engine::PlayerPrefs::SetInt(VipProgress::tagVIPLevel, c.vipLevel);
    const long long coins = game.ResourceAmount(kCoins).value_or(-1);
    const int stars = PanelFreePass::StarCount();
    int reward = 15;  // mission 1
    if (c.vipLevel > 0)
      reward += VipProgress::ExtraCoins(
          static_cast<float>(Longsight::SniperContext::Current().services().VipCoinBonus().sniper),
          15);
    ASSERT_NE(Longsight::UIManager::Instance()->OpenPanel(PrefabName::Victory), nullptr);
    game.Step(2);
    EXPECT_EQ(PanelFreePass::StarCount(), stars + 2);
    EXPECT_EQ(game.TextOf("VictoryPanel/txtresourceValue").value_or(""), std::to_string(reward));
    if (c.ad) game.ads()->ScriptShow(e2e::GameRun::RewardedAdUnit(), *c.ad);
    if (c.meterAtX5) {
      // The needle upright when "Watch ad" is pressed (the press pauses it there).
      ASSERT_TRUE(game.Has(c.tap)) << "no meter";
      auto* panel = engine::GameObject::Find(kVictory)->GetComponent<Longsight::VictoryPanel>();
      panel->_spinMeterLevelComplete->SetNeedleAngle(0);
      panel->_spinMeterLevelComplete->WatchAdCallBack();
    } else if (c.tap) {
      ASSERT_TRUE(game.Tap(c.tap)) << game.lastError();
    } else {
      game.Advance(2.1f);  // Next shows after 2 s
      ASSERT_TRUE(game.Tap(kNext)) << game.lastError();
    }
    EXPECT_FALSE(game.Has(kCross)) << "one choice only";
    if (c.interstitial) {
      ASSERT_TRUE(game.WaitFor(kAdClose, 2.0f)) << "no interstitial";
      EXPECT_EQ(game.ResourceAmount(kCoins).value_or(-1), coins) << "paid before it closed";
      ASSERT_TRUE(game.Tap(kAdClose));
    }
    // Paid when the choice has its answer (the ad's end, the interstitial closed, or at once).
    ASSERT_TRUE(
        game.WaitUntil([&] { return game.ResourceAmount(kCoins).value_or(-1) != coins; }, 3.0f));
    EXPECT_EQ(game.ResourceAmount(kCoins).value_or(-1), coins + c.multiplier * reward);
    game.Advance(c.handOver - 0.2f);
    EXPECT_TRUE(game.Has(kVictory)) << "handed over too early";
    game.Advance(0.5f);
    EXPECT_FALSE(game.Has(kVictory));
    // The starter-pack offer follows; its Next goes on.
    ASSERT_TRUE(game.TapWhenShown(kOfferNext, 1.0f)) << game.lastError();
    game.Advance(1.5f);
    EXPECT_EQ(game.ResourceAmount(kCoins).value_or(-1), coins + c.multiplier * reward);
    // The first mission won: the level rises and the back-home rule ("1,0") sends the player home.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LSLevel", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe", 0), 2);
    EXPECT_EQ(engine::Process::Current().scenes().activeScene().name(), HomeScene::kName);
  }
}

// The cross and the Next that shows 2 s later, or a second claim, are one choice: paid once.
TEST_F(SniperScreens, ASecondPressPaysNothingMore) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  const long long coins = Coins();
  PlayMission();
  Open(PrefabName::Victory);
  ASSERT_TRUE(game_.Tap(kCross));
  game_.Advance(2.1f);
  EXPECT_FALSE(game_.Tap(kNext)) << "Next came back after the cross";
  EXPECT_FALSE(game_.Tap(kClaim));
  game_.Advance(3.0f);
  EXPECT_EQ(Coins(), coins + 15);
}

// A game stopped dead after the win was paid and before the player went on plays the same
// mission again; winning it again pays nothing more. Going on then raises the level once.
TEST_F(SniperScreens, AKilledGameNeverPaysAWinTwice) {
  const long long coins = [&] {
    StartAtBriefing();
    const long long c = Coins();
    game_.End();
    return c;
  }();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    StartLaterSession();
    PlayMission();
    Open(PrefabName::Victory);
    game_.Tap(kCross);
    CloseInterstitialIfShown();
    // Paid; the hand-over is 2.5 s away.
    game_.WaitUntil([&] { return Coins() != coins; }, 2.0f);
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Coins(), coins + 15);
  ASSERT_NO_FATAL_FAILURE(StartLaterSession());
  EXPECT_EQ(Pref("LSLevel"), 0) << "the level rises only when the player goes on";
  EXPECT_EQ(game_.TextOf(kMission).value_or(""), "Mission 1");
  PlayMission();
  Open(PrefabName::Victory);
  ASSERT_TRUE(game_.Tap(kCross));
  CloseInterstitialIfShown();
  ASSERT_TRUE(game_.TapWhenShown(kOfferNext, 3.0f)) << game_.lastError();
  game_.Advance(1.0f);
  EXPECT_EQ(Coins(), coins + 15);
  EXPECT_EQ(Pref("LSLevel"), 1);
  // The next mission's win pays again.
  engine::Process::Current().scenes().LoadScene("Longsight");
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f));
  PlayMission();
  Open(PrefabName::Victory);
  // From the second mission on, the hourly spin wheel opens over the panel; its X closes it.
  ASSERT_TRUE(game_.Tap("VictoryPanel/PanelSpinWheel/btnClose")) << game_.lastError();
  game_.Step(2);
  ASSERT_TRUE(game_.Tap(kCross));
  CloseInterstitialIfShown();
  game_.Advance(3.0f);
  EXPECT_EQ(Coins(), coins + 15 + 15);
}

// The failed mission names what was not hunted; a refused skip ad leaves the panel, a watched one
// moves to the next mission once; Restart keeps the mission.
TEST_F(SniperScreens, FailedMissionSkipAndRestart) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing());
  PlayMission();
  Open(PrefabName::LevelFailed);
  EXPECT_EQ(game_.TextOf("PanelLevelFailed/missionFailText").value_or(""),
            "You failed to hunt 1 " + Name(2808) + "s");
  NextAd(Show::DismissedEarly);
  ASSERT_TRUE(game_.Tap(kSkip));
  EXPECT_FALSE(game_.Tap(kSkip)) << "a second skip while the ad runs";
  game_.Advance(1.5f);
  EXPECT_TRUE(game_.Has(kSkip)) << "the panel stays after a refused ad";
  EXPECT_EQ(Pref("LSLevel"), 0);
  NextAd(Show::Rewarded);
  ASSERT_TRUE(game_.Tap(kSkip));
  game_.Advance(1.5f);
  EXPECT_FALSE(game_.Has(kFailed));
  EXPECT_EQ(Pref("LSLevel"), 1);
  EXPECT_EQ(game_.TextOf(kMission).value_or(""), "Mission 2");

  PlayMission();
  Open(PrefabName::LevelFailed);
  ASSERT_TRUE(game_.Tap(kRestart));
  CloseInterstitialIfShown();
  EXPECT_FALSE(game_.Has(kFailed));
  EXPECT_EQ(Pref("LSLevel"), 1);
  EXPECT_EQ(game_.TextOf(kMission).value_or(""), "Mission 2");
}

// The mission-complete panel raises the level itself: after the first mission the player goes
// home, after the second the next briefing opens. Its double reward pays once.
TEST_F(SniperScreens, MissionCompleteLeadsHomeOnlyAfterTheFirstMission) {
  ASSERT_NO_FATAL_FAILURE(StartAtBriefing(R"({"GameOverPanelSniper2": 0})"));
  const long long coins = Coins();
  PlayMission();
  Open(PrefabName::LevelComplete);
  EXPECT_EQ(game_.TextOf("PanelLevelComplete/txtLevelComplete").value_or(""), "Mission \n1");
  ASSERT_TRUE(game_.Tap("PanelLevelComplete/btnNext"));
  EXPECT_FALSE(game_.Has("PanelLevelComplete/btnRewardMultiplier"));
  CloseInterstitialIfShown();
  game_.Advance(3.2f);
  EXPECT_EQ(Coins(), coins + 15);
  EXPECT_EQ(Pref("LSLevel"), 1);
  EXPECT_EQ(Pref("LoadSnipe"), 2);
  EXPECT_EQ(ActiveScene(), HomeScene::kName);

  engine::Process::Current().scenes().LoadScene("Longsight");
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f));
  PlayMission();
  Open(PrefabName::LevelComplete);
  NextAd(Show::Rewarded);
  ASSERT_TRUE(game_.Tap("PanelLevelComplete/btnRewardMultiplier"));
  EXPECT_FALSE(game_.Has("PanelLevelComplete/btnNext")) << "Next while the ad runs";
  game_.Advance(1.2f);
  EXPECT_EQ(Coins(), coins + 15 + 2 * 15);
  game_.Advance(3.2f);
  EXPECT_EQ(Pref("LSLevel"), 2);
  EXPECT_EQ(ActiveScene(), "Longsight");
  EXPECT_EQ(game_.TextOf(kMission).value_or(""), "Mission 3");
}

}  // namespace
