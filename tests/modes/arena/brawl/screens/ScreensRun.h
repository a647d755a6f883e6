#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "src/core/RemoteConfigSource.h"
#include "src/core/TagManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlSetup.h"
#include "src/modes/arena/brawl/FixedCreatureRoster.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/ServiceBrawlServices.h"
#include "src/modes/arena/brawl/screens/BrawlScreens.h"
#include "src/modes/arena/brawl/screens/PanelGameOver.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/hub/HubSetup.h"
#include "src/shell/settings/SettingsSetup.h"
#include "src/shop/modes/GameModeServices.h"
#include "src/shop/reward/RewardAds.h"
#include "tests/modes/arena/brawl/ArenaRun.h"
#include "tests/support/TempDir.h"

namespace Tidebrawl {

namespace screenstest {

// Remote values set by a test (ready from the start).
using arenatest::ScriptedRemote;

// Rewarded ads and interstitials answered by the test.
class ScriptedAds : public RewardAdsPort {
 public:
  // The callback is kept, not called, so the game stays waiting until Answer.
  void ShowRewarded(BoolCallback done, const std::string& placement) override {
    placements.push_back(placement);
    pending.push_back(std::move(done));
  }
  // The source is recorded even when the answer is false, so refused attempts can be counted too.
  // On true only the latest callback is held, and the test has to call it to close the ad.
  bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) override {
    interstitialSources.push_back(source);
    if (!interstitialReady) return false;
    interstitialClosed = std::move(closed);
    return true;
  }
  void Answer(bool rewarded) {
    ASSERT_FALSE(pending.empty());
    // Taken off the queue before it runs, because the callback may request another ad and so
    // change the queue. Answers go out oldest first.
    auto done = std::move(pending.front());
    pending.pop_front();
    done(rewarded);
  }
  std::deque<BoolCallback> pending;
  std::vector<std::string> placements, interstitialSources;
  bool interstitialReady = false;
  BoolCallback interstitialClosed;
};

// The mode services with the video-ad sequence (the unlock panel's claim) answered by the test.
class ScriptedServices : public GameModeServices {
 public:
  void ShowVideoAdOrCrossPromoVideo(BoolCallback done) override {
    videos.push_back(std::move(done));
  }
  // Works as ScriptedAds::Answer does, on a separate queue, so a test can tell which of the two ad
  // routes was used.
  void AnswerVideo(bool completed) {
    ASSERT_FALSE(videos.empty());
    auto done = std::move(videos.front());
    videos.pop_front();
    done(completed);
  }
  std::deque<BoolCallback> videos;
};

constexpr float kFrame = 1.0f / 30.0f;

// Runs of the home scene with the hub, the Brawl arena and its screens, on one data folder: a
// short round time, the player's creature at level 1, ads answered by the test.
class ScreensRun : public ::testing::Test {
 protected:
  void TearDown() override {
    // The check covers a test that ends without a running process.
    if (engine::Process::Running()) engine::Process::End();
  }

  // Later setup steps use the process started here, so it has to come first. The remote source is
  // set before the modules register; values needed from the start must already be in it.
  engine::Process& StartRun() {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.appVersion = "1.0";
    // A fixed seed and start time keep runs repeatable.
    options.seed = 7;
    options.wallClockStart = 1709294400;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    TagManager::SetRemoteConfigSource(remote);
    SettingsSetup::Register();
    HubSetup::Register();
    BrawlSetup::Register(process.scenes(), services, std::make_shared<ServiceBrawlServices>());
    RegisterBrawlScreens();
    RewardAds::Set(ads);
    ArenaContext::Current().SetRoster(std::make_shared<FixedCreatureRoster>(1, 1));
    RegisterShellScenes(process.scenes());
    return process;
  }
  void LoadHome() {
    engine::Process::Current().scenes().LoadSceneNow(HomeScene::kName);
    Step(2);
  }
  // The new process uses the same data folder, so saved progress can be checked across a restart.
  // No scene is loaded: call LoadHome next, and look objects up again.
  void Restart() {
    engine::Process::End();
    StartRun();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(kFrame);
  }
  // Rounds to the nearest whole frame: 0.5 s at 30 frames a second gives 15.5, cut to 15. Without
  // the added half, a quotient just under 15 would lose a frame.
  void Advance(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Presses the active button at a path, as a tap does; false when there is none.
  static bool Press(const std::string& path) {
    engine::GameObject* obj = engine::GameObject::Find(path);
    if (!obj || !obj->activeInHierarchy()) return false;
    auto* button = obj->GetComponent<engine::Button>();
    if (!button) return false;
    button->Press();
    return true;
  }
  static bool Active(const std::string& path) {
    engine::GameObject* obj = engine::GameObject::Find(path);
    // False covers both a missing object and one hidden by itself or a parent.
    return obj && obj->activeInHierarchy();
  }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* obj = engine::GameObject::Find(path);
    auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    // The marker keeps a missing label apart from one that is present but empty.
    return text ? text->text() : "<none>";
  }
  static int Coins() { return ResourcesData::sharedManager().AmountOfResources(1); }
  static int Pref(const std::string& key, int fallback = 0) {
    return engine::PlayerPrefs::GetInt(key, fallback);
  }
  static Tidebrawl::GameManager* Manager() { return Tidebrawl::GameManager::Instance(); }
  static PanelGameOver* GameOver() { return PanelGameOver::ShareManager(); }

  // From the home: Play on the start panel, the round to its end, the result screen shown.
  void PlayRoundToResult(int playerScore = 0) {
    ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
    Step();
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->isGameStarted);
    // The score is set after the start, once the round is running.
    if (auto* p = Manager()->player()) p->score = playerScore;
    // The two extra seconds cover the 1.5 s the result screen waits after the round; with the
    // default 3 s round this is 150 frames.
    Advance(static_cast<float>(roundSeconds) + 2.0f);
    ASSERT_NE(GameOver(), nullptr);
    Step();
  }

  testsupport::TempDir dir_{"deepfin-brawl-screens"};
  std::shared_ptr<ScriptedRemote> remote = std::make_shared<ScriptedRemote>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<ScriptedServices> services = std::make_shared<ScriptedServices>();
  // Has no effect on the game until a fixture copies it to the remote number "GamePlayTime", which
  // has to happen before StartRun. Change it in a constructor, ahead of SetUp.
  int roundSeconds = 3;
};

}  // namespace screenstest

}  // namespace Tidebrawl
