// The Brawl result screen's creature-unlock road (A/B bucket B), played headless as a person plays
// it: the Rewards button of the result screen opens the unlock panel over the result, in both
// layouts, and every button of it can be reached and takes the player home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Constants.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/screens/GetProductPanel.h"
#include "src/modes/arena/brawl/screens/PanelGameOver.h"
#include "src/shop/rewards/CreaturePreview.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr const char* kOverlay = "LoadingOverlay";
constexpr const char* kPlay = "StartPanelFight/btnPlay";
constexpr const char* kRatingLater = "PanelAppRating/RatePanel/LaterButton";
constexpr const char* kGameOver = "PanelGameOver";
constexpr const char* kUnlockAd = "GetProductPanel/AdButton";
constexpr const char* kUnlockNoThanks = "GetProductPanel/NoThanksButton";
constexpr const char* kProgress = "getProduct2375";  // the first creature of the reward list
constexpr int kBucketB = 2;

// A run of the game in A/B bucket B up to its first result screen.
void PlayToResult(e2e::GameRun& game) {
  game.Start();
  engine::PlayerPrefs::SetInt(Constants::domainId, kBucketB);
  ASSERT_TRUE(game.WaitGone(kOverlay, 5.0f));
  ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game));
  ASSERT_TRUE(game.WaitFor(kPlay, 2.0f)) << game.lastError();
  if (game.Has(kRatingLater)) {
    ASSERT_TRUE(game.Tap(kRatingLater));
  }
  ASSERT_TRUE(game.Tap(kPlay)) << game.lastError();
  ASSERT_TRUE(game.WaitUntil(
      [] {
        auto* m = Tidebrawl::GameManager::Instance();
        return m && m->isGameStarted;
      },
      4.0f));
  ASSERT_TRUE(game.WaitFor(kGameOver, 35.0f)) << "no result screen after the round";
  game.Step();
}

// Both layouts: the Rewards button opens the unlock panel on top (a tap on its buttons reaches
// them, not the result underneath), its No thanks shows after 3 s and takes the player home
// without counting the round a second time.
TEST(BrawlUnlockRoad, TheUnlockPanelOpensOverTheResultInBothLayoutsAndGoesHome) {
  struct Case {
    const char* name;
    const char* remote;
    const char* button;
  } cases[] = {
      {"layout A", R"({"SpinMeterEnabled": 1})", "PanelGameOver/A/UnlockRewardButton"},
      {"layout B", R"({"endPanelUItype": 1})", "PanelGameOver/B/UnlockRewardButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir{"deepfin-e2e-unlock"};
    e2e::GameRun game(dir.path() / "data");
    game.WriteRemoteConfig(c.remote);
    ASSERT_NO_FATAL_FAILURE(PlayToResult(game));
    ASSERT_TRUE(game.Has(c.button)) << game.lastError();
    const int unlocked = engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0);
    ASSERT_TRUE(game.Tap(c.button)) << game.lastError();
    ASSERT_TRUE(game.WaitFor(kUnlockAd, 1.0f)) << game.lastError();
    EXPECT_NE(game.TopmostAt(kUnlockAd).find(kUnlockAd), std::string::npos)
        << "a tap on the unlock panel's ad button reaches " << game.TopmostAt(kUnlockAd);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kProgress, -1), 10);
    // The creature stands as its model behind the panel's window, and the result screen under
    // the panel does not show through that window.
    auto* result = Tidebrawl::PanelGameOver::ShareManager();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(engine::CanvasGroup::Combined(result->gameObject()).alpha, 0.0f);
    engine::GameObject* panelObject = engine::GameObject::Find("GetProductPanel");
    ASSERT_NE(panelObject, nullptr);
    auto* panel = panelObject->GetComponent<Tidebrawl::GetProductPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->productWindow);
    auto* preview = CreaturePreview::Of(*panel->productWindow);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->productId(), 2375);
    EXPECT_FALSE(game.Has(kUnlockNoThanks));  // held back for 3 s
    ASSERT_TRUE(game.TapWhenShown(kUnlockNoThanks, 4.0f)) << game.lastError();
    ASSERT_TRUE(game.WaitFor(kPlay, 4.0f)) << "not home after No thanks: " << game.lastError();
    EXPECT_FALSE(game.Has(kGameOver));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0), unlocked);
  }
}

// tests/e2e/brawl-bucket-b.txt, played in a full headless run put together as the binary puts it:
// every tap finds its button (the unlock panel's ad button over the result screen, the ad's close)
// and the watched ad's step is stored. Pictures go to $DEEPFIN_SHOT_DIR when it is set.
TEST(BrawlUnlockRoad, TheBucketBScriptPlaysThrough) {
  const std::filesystem::path script =
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/brawl-bucket-b.txt";
  testsupport::TempDir dir{"deepfin-e2e-bucket-b"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "brawl-bucket-b");
  engine::ProcessOptions options;
  options.dataDir = dir.path() / "data";
  const int code = e2e::PlayScript(script, options.dataDir, shots, [](engine::Process&) {
    engine::PlayerPrefs::SetInt(Constants::domainId, kBucketB);
  });
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot :
       {"03-result-bucket-b.png", "04-unlock-panel.png", "06-unlock-step.png", "07-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(options.dataDir);
  reader.Start();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kProgress, -1), 20);  // a step for opening, one for the ad
  reader.End();
}

}  // namespace
