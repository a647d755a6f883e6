/*
 * Follows the loading overlay from the first frame of the home scene to the end of the post-load
 * steps. The fixture replaces the loader's steps with recorders that note each call, its engine
 * time and the session counters at that moment, so tests can compare order and timing. A run has
 * to be started before the steps are replaced, and the home scene is loaded after that. Other
 * tests cover failing steps, a return to home, scene changes during completion, and the values
 * kept between runs in one data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/loader/ServicesRun.h"
#include "src/data/db/DataService.h"
#include "src/data/db/DatabaseManager.h"
#include "src/services/loader/GameLoader.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/loader/LoadingOverlay.h"
#include "src/services/stats/UserStats.h"
#include "src/core/Constants.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/ports/ShellPorts.h"

namespace {

using servicestest::ServicesRun;
using Tovrik::GameLoader;
using Tovrik::LoaderSteps;

// One call of a start-up or post-load step and the engine time it came at.
struct Call {
  std::string name;
  double time;
};

class GameLoaderRun : public ServicesRun {
 protected:
  // Starts a run whose loader steps record their calls (the session status also runs the real
  // telemetry); the home hub's completion handler records itself too.
  void StartRecordedRun(std::int64_t wallClock = servicestest::kWallClock) {
    // The new run comes first, so the recorders go into the step table that its loader will use.
    StartRun(wallClock);
    calls.clear();
    LoaderSteps& steps = LoaderSteps::Current();
    // The real status step is copied before it is replaced. The wrapper calls the copy; calling
    // the table's entry would make it call itself without end.
    const auto status = steps.setGameStatus;
    steps.initVideoAds = Recorder("video ads");
    steps.setGameStatus = [this, status] {
      Record("status report");
      status();
    };
    steps.initPurchases = Recorder("purchases");
    steps.createNotifications = Recorder("notifications object");
    steps.askTrackingConsent = Recorder("consent");
    steps.loadQuest = Recorder("quests");
    steps.givePendingPurchases = Recorder("pending purchases");
    steps.notificationsLoaded = Recorder("notifications");
    GameLoader::loadingComplete().Add(Recorder("completion event"));
  }
  std::function<void()> Recorder(std::string name) {
    // The name is captured by value because the recorder runs long after this call has returned.
    return [this, name] { Record(name); };
  }
  void Record(const std::string& name) {
    // What had already happened when this step ran.
    calls.push_back({name, Now()});
    counterAtCall[name] = engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0);
    // A key not yet written reads as 0, which is how a test sees that a session had not been
    // counted when a step ran.
    statsSessionAtCall[name] = engine::PlayerPrefs::GetInt(Tovrik::UserStats::kSessionIdKey, 0);
    // The panel can be looked up only when a UI manager exists, so the flag keeps its old value
    // otherwise.
    if (name == "completion event" && UIManager::sharedManager())
      panel12AtCompletion = Opened(PanelId(Panel::CrossPromoMini));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.name);
    return names;
  }
  double TimeOf(const std::string& name) const {
    // Gives the time of the first call with that name, or -1 if the step never ran.
    for (const auto& call : calls)
      if (call.name == name) return call.time;
    return -1;
  }
  engine::GameObject* Overlay() const {
    engine::GameObject* root = engine::GameObject::Find(Tovrik::LoadingOverlay::kRootName);
    // An object marked for destruction can still be found by name, so it is treated as already
    // gone.
    return root && !root->pendingDestroy() ? root : nullptr;
  }
  std::string Label() const {
    auto* text = engine::GameObject::Find("LoadingOverlay/LoadingText");
    return text ? text->GetComponent<engine::Text>()->text() : "";
  }
  float Fill() const {
    auto* bar = engine::GameObject::Find("LoadingOverlay/ProgressBarBack/ProgressBar");
    // Without a bar the result is -1, which no real fill amount can equal.
    return bar ? bar->GetComponent<engine::Image>()->fillAmount() : -1;
  }

  // The list keeps every call in order, while the two maps hold one value per step name, so a
  // repeated step overwrites its earlier one.
  std::vector<Call> calls;
  std::map<std::string, int> counterAtCall;
  std::map<std::string, int> statsSessionAtCall;
  bool panel12AtCompletion = false;
};

TEST_F(GameLoaderRun, FirstStartRunsTheServicesInOrderOnTheSimulatedClock) {
  StartRecordedRun();
  LoadHome();
  ASSERT_NE(Overlay(), nullptr);
  Advance(4.5f);

  // The first four steps run during loading. The completion event separates them from the last
  // four, which follow at the same engine time.
  const std::vector<std::string> expected = {
      "video ads", "status report", "purchases",         "notifications object", "completion event",
      "consent",   "quests",        "pending purchases", "notifications"};
  EXPECT_EQ(Names(), expected);
  // Analytics (the app start is counted) before the ads; the statistics after the status report.
  EXPECT_EQ(counterAtCall["video ads"], 1);
  // The statistics session goes from 0 to 1 between these two steps, so it is opened after the
  // status report and before the purchases.
  EXPECT_EQ(statsSessionAtCall["status report"], 0);
  EXPECT_EQ(statsSessionAtCall["purchases"], 1);
  EXPECT_NEAR(TimeOf("video ads"), TimeOf("status report"), 1e-9);
  // The purchases step comes a tenth of a second after the ads, while the ads and the status
  // report share one moment.
  EXPECT_NEAR(TimeOf("purchases") - TimeOf("video ads"), 0.1, 0.02);
  // Frames rarely land exactly on 4.0 s, so about two frames of drift are allowed.
  EXPECT_NEAR(TimeOf("completion event"), 4.0, 2.1 * servicestest::kFrame);
  EXPECT_NEAR(TimeOf("notifications") - TimeOf("completion event"), 0.0, 1e-9);
  // Session telemetry went out once.
  EXPECT_EQ(telemetry->To("send_unpaid_user_current_status").size(), 1u);
  EXPECT_TRUE(GameLoader::loadCompleted());
  EXPECT_TRUE(ShellPorts::Current().gameLoader().loadCompleted());
}

TEST_F(GameLoaderRun, OverlayClosesAFifthOfASecondAfterCompletion) {
  StartRecordedRun();
  LoadHome();
  // Completion comes at 4.0 s and the overlay closes at 4.2 s. The checks at 4.1 s and 4.25 s lie
  // on either side of that.
  Advance(4.1f);
  EXPECT_TRUE(GameLoader::loadCompleted());
  EXPECT_NE(Overlay(), nullptr);
  Advance(0.15f);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(GameLoader::Instance(), nullptr);
}

TEST_F(GameLoaderRun, ProgressStepsAndLabels) {
  StartRecordedRun();
  LoadHome();
  std::vector<std::pair<std::string, double>> shown;
  float lastFill = 0;
  // The frame limit ends the loop even if the overlay never closes. The fill is read before each
  // step, so the last value belongs to the overlay's final frame.
  for (int frame = 0; frame < 260 && Overlay(); ++frame) {
    const std::string before = Label();
    lastFill = Fill();
    Step();
    // A label counts only while the overlay exists; otherwise its disappearance would be listed as
    // a change to an empty text.
    if (Overlay() && Label() != before) shown.emplace_back(Label(), Now());
  }
  // The waits grow by 0.1 s: 0.25, 0.35, 0.45 and so on up to 0.85. The next step would fall at
  // 4.8 s, but completion at 4.0 s jumps from 70% to 100%. The dots cycle through none, one, two
  // and three.
  const std::vector<std::pair<std::string, double>> expected = {
      {"Loading 10%", 0.25},   {"Loading. 20%", 0.6},   {"Loading.. 30%", 1.05},
      {"Loading... 40%", 1.6}, {"Loading 50%", 2.25},   {"Loading. 60%", 3.0},
      {"Loading.. 70%", 3.85}, {"Loading... 100%", 4.0}};
  std::string all;
  for (const auto& [label, at] : shown) all += label + " @" + std::to_string(at) + "; ";
  ASSERT_EQ(shown.size(), expected.size()) << all;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(shown[i].first, expected[i].first);
    // Within two frames: the frame times add up in single precision.
    EXPECT_NEAR(shown[i].second, expected[i].second, 2.1 * servicestest::kFrame) << shown[i].first;
  }
  // At 0.9 or above further steps change nothing: full until the overlay is gone.
  EXPECT_FLOAT_EQ(lastFill, 1.0f);
}

TEST_F(GameLoaderRun, ReturnToHomeClosesAtOnceAndStartsNothing) {
  StartRecordedRun();
  LoadHome();
  Advance(5.0f);
  // The totals are taken once the first load has settled, so whatever a return to home started
  // would show up as a difference.
  const auto callsBefore = calls.size();
  const auto requestsBefore = telemetry->targets().size();
  const int opens = engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0);

  ReturnHome();
  EXPECT_EQ(Overlay(), nullptr);
  Advance(5.0f);
  EXPECT_EQ(calls.size(), callsBefore);
  EXPECT_EQ(telemetry->targets().size(), requestsBefore);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::SessionCounter, 0), opens);
}

TEST_F(GameLoaderRun, VeryLongFirstFrameCompletesAtOnceWithAFullBar) {
  StartRecordedRun();
  engine::Process::Current().scenes().LoadSceneNow(HomeScene::kName);
  // One frame of 4.5 s passes the whole loading time. This is the first label change, so it has no
  // dots, unlike the eighth one in a normal run.
  engine::Process::Current().loop().Step(4.5f);
  EXPECT_TRUE(GameLoader::loadCompleted());
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Label(), "Loading 100%");
}

TEST_F(GameLoaderRun, ChinaBuildNeitherStartsPurchasesNorGrantsPending) {
  StartRecordedRun();
  // The preference is set before the home scene loads, so the loader finds it when it reaches the
  // purchase steps.
  engine::PlayerPrefs::SetInt(Constants::chineseVersion, 1);
  LoadHome();
  Advance(4.5f);
  const auto names = Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "purchases"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "pending purchases"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "notifications"), 1);
}

TEST_F(GameLoaderRun, CrossPromotionPanelOpensAfterTheCompletionEventWhenEnabled) {
  // The setting is written before the run starts, so it is already in place when the loader
  // decides about the panel.
  WriteRemoteConfig(R"({"CrossPromoMiniOn": 1})");
  StartRecordedRun();
  LoadHome();
  Advance(4.5f);
  EXPECT_TRUE(Opened(PanelId(Panel::CrossPromoMini)));
  // The flag was taken inside the completion event. False here together with the open panel above
  // shows that the panel opens after the event.
  EXPECT_FALSE(panel12AtCompletion);
}

TEST_F(GameLoaderRun, CrossPromotionPanelStaysShutByDefault) {
  StartRecordedRun();
  LoadHome();
  Advance(4.5f);
  EXPECT_FALSE(Opened(PanelId(Panel::CrossPromoMini)));
}

TEST_F(GameLoaderRun, AFailingStepKeepsNeitherTheOverlayNorTheLaterSteps) {
  StartRecordedRun();
  // Both a step and a handler of the completion event throw. Each failure has to stay contained,
  // or the last step would not run and the overlay would stay up.
  LoaderSteps::Current().askTrackingConsent = [] { throw std::runtime_error("consent broke"); };
  GameLoader::loadingComplete().Add([] { throw std::runtime_error("hub broke"); });
  LoadHome();
  Advance(4.5f);
  const auto names = Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "notifications"), 1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_TRUE(GameLoader::loadCompleted());
}

TEST_F(GameLoaderRun, BucketIsDrawnOnceAndKeptAcrossRuns) {
  StartRecordedRun();
  LoadHome();
  const int bucket = engine::PlayerPrefs::GetInt(Constants::domainId, 0);
  EXPECT_GE(bucket, 1);
  EXPECT_LE(bucket, 4);
  // Each seed would draw its own number if a draw took place, so an unchanged bucket over three
  // seeds points to the saved one being used.
  for (std::uint64_t seed : {11u, 12u, 13u}) {
    StartRun(servicestest::kWallClock, seed);
    LoadHome();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::domainId, 0), bucket);
  }
}

// The overlay wakes before the panel loader, whose first database access opens the game-data file
// of the bucket: a new player is on that file from the very first run.
TEST_F(ServicesRun, FirstRunOpensTheDatabaseOfTheBucketJustDrawn) {
  std::set<std::string> filesSeen;
  for (std::uint64_t seed = 1; seed <= 12 && filesSeen.size() < 2; ++seed) {
    // Clearing the data folder makes every seed a new player with a fresh draw. The loop ends
    // early once both database files have been seen.
    std::filesystem::remove_all(DataDir());
    StartRun(servicestest::kWallClock, seed);
    LoadHome();
    const int bucket = engine::PlayerPrefs::GetInt(Constants::domainId, 0);
    ASSERT_TRUE(DatabaseManager::Exists());
    const std::string opened =
        std::filesystem::path(DatabaseManager::sharedManager(false).dataServiceLocal->dbPath)
            .filename()
            .string();
    // Buckets 2 and 4 use the B file, 1 and 3 the A file.
    EXPECT_EQ(opened, bucket == 2 || bucket == 4 ? "scores-B.sqlite" : "scores-A.sqlite")
        << "bucket " << bucket;
    filesSeen.insert(opened);
  }
  // Guards against a pass in which all seeds happened to lead to the same file.
  EXPECT_EQ(filesSeen.size(), 2u);
}

}  // namespace

namespace {

TEST_F(GameLoaderRun, HubHandlerMayLeaveForAnotherSceneBeforeThePostLoadSteps) {
  StartRecordedRun();
  engine::Process::Current().scenes().Register("Longsight", 5, [](engine::Scene&) {});
  // The scene change is asked for in the middle of the completion event. The remaining steps must
  // still run at that same time and must not be lost with the home scene.
  GameLoader::loadingComplete().Add(
      [] { engine::Process::Current().scenes().LoadScene("Longsight"); });
  LoadHome();
  Advance(4.5f);
  const auto names = Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "quests"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "notifications"), 1);
  EXPECT_NEAR(TimeOf("notifications"), TimeOf("completion event"), 1e-9);
  EXPECT_EQ(engine::Process::Current().scenes().activeScene().name(), "Longsight");
  EXPECT_TRUE(GameLoader::loadCompleted());
}

// Every app start on one data folder counts one session in each counter; the first-open report
// and the bucket draw happen in the first run only.
TEST_F(GameLoaderRun, EachRunCountsOneSession) {
  int bucket = 0;
  for (int run = 1; run <= 3; ++run) {
    // Every run is dated one day after the last and keeps the data folder, so the saved counters
    // carry on from the previous run.
    StartRecordedRun(servicestest::kWallClock + run * servicestest::kDay);
    LoadHome();
    Advance(4.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::SessionCounter), run);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Tovrik::Networking::kSessionsKey), run);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Tovrik::UserStats::kSessionIdKey), run);
    // The telemetry record starts empty with each run, so a zero in later runs means that the
    // report was not sent again.
    EXPECT_EQ(telemetry->To(Tovrik::UserStats::kEndpoint).size(), run == 1 ? 1u : 0u);
    // The bucket drawn in the first run is kept here and compared in all three.
    if (run == 1) bucket = engine::PlayerPrefs::GetInt(Constants::domainId);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::domainId), bucket);
  }
}

}  // namespace
