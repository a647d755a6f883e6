#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/home/HomeScene.h"
#include "src/shop/reward/LevelCompleteGlobal.h"
#include "src/shop/reward/RewardAds.h"
#include "src/shop/reward/SpinMeterLevelComplete.h"
#include "tests/support/TempDir.h"
#include "tests/support/WriteSweep.h"

namespace {

TEST(SpinMeterBands, TheNeedleAngleGivesTheMultiplierOfItsBand) {
  // (angle, last multiplier, expected). The -180..180 reading: 335 reads as -25, so x5.
  const std::vector<std::tuple<float, int, int>> cases = {
      {10, 0, 5},
      {-40, 0, 3},
      {75, 0, 2},
      {90, 0, 2},
      {60, 0, 2},
      {59.9f, 0, 3},
      {25, 0, 3},
      {24.9f, 0, 5},
      {-25, 0, 5},
      {-25.1f, 0, 3},
      {-60, 0, 3},
      {-60.1f, 0, 2},
      {-90, 0, 2},
      {335, 0, 5},
      {350, 0, 5},
      {400, 0, 3},
      {270, 0, 2},
      // Outside the bands the last multiplier stays.
      {120, 3, 3},
      {-120, 5, 5},
      {180, 2, 2},
      {90.5f, 0, 0}};
  for (const auto& [angle, last, expected] : cases)
    EXPECT_EQ(SpinMeterLevelComplete::MultiplierForAngle(angle, last), expected) << angle;
}

// Rewarded ads answered by the test.
class ScriptedAds : public RewardAdsPort {
 public:
  void ShowRewarded(BoolCallback done, const std::string& placement) override {
    placements.push_back(placement);
    pending.push_back(std::move(done));
  }
  bool ShowInterstitialIfReady(const std::string& source, BoolCallback) override {
    interstitials.push_back(source);
    return interstitialReady;
  }
  void Answer(bool rewarded) {
    ASSERT_FALSE(pending.empty());
    auto done = std::move(pending.front());
    pending.pop_front();
    done(rewarded);
  }
  std::deque<BoolCallback> pending;
  std::vector<std::string> placements, interstitials;
  bool interstitialReady = false;
};

// A mode scene that ends on the victory panel, and the home scene it returns to.
class LevelComplete : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.seed = 3;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    RewardAds::Set(ads);
    process.scenes().Register(HomeScene::kName, HomeScene::kBuildIndex,
                              [this](engine::Scene&) { ++homeLoads; });
    process.scenes().Register("Mode", 5, [](engine::Scene& scene) {
      engine::Scene::BuildScope building(scene);
      engine::Canvas& canvas = engine::UiFactory::CreateCanvas("Canvas", 10);
      ResourceClaimAnimation::Build(nullptr);
      LevelCompleteGlobal::Build(&canvas.transform());
    });
    process.scenes().LoadSceneNow("Mode");
    LevelCompleteGlobal::onCloseLevelComplete().push_back([this] { ++closes; });
    coinsBefore = Coins();
    Step();
  }
  void TearDown() override {
    if (engine::Process::Running()) engine::Process::End();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(1.0f / 30.0f);
  }
  static int Coins() { return ResourcesData::sharedManager().AmountOfResources(1); }
  static LevelCompleteGlobal& Panel() {
    return *engine::GameObject::Find("Canvas/LevelCompletePanel")
                ->GetComponent<LevelCompleteGlobal>();
  }
  static SpinMeterLevelComplete& Meter() { return *Panel().spinMeterLevelComplete; }
  int Stars() const { return engine::PlayerPrefs::GetInt(LevelCompleteGlobal::kStarCountKey, 0); }

  testsupport::TempDir dir_{"deepfin-shop-reward"};
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  int homeLoads = 0, closes = 0, coinsBefore = 0;
};

TEST_F(LevelComplete, NextGrantsTheDefaultTwentyOnceWithTwoStarsThenGoesHome) {
  EXPECT_EQ(Panel().resCountText->text(), std::to_string(coinsBefore));
  Meter().btnNext->Press();
  EXPECT_EQ(Coins(), coinsBefore + 20);  // credited at the choice, before the coins fly
  EXPECT_EQ(Panel().resCountText->text(), std::to_string(coinsBefore + 20))
      << "the counter shows the wallet, not the balance before the reward";
  EXPECT_EQ(Stars(), 2);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ads->interstitials.size(), 1u);
  Meter().NextCallBack();
  Meter().WatchAdCallBack();
  EXPECT_TRUE(ads->placements.empty());
  Step(90);  // the flight lands, the home scene loads
  EXPECT_EQ(homeLoads, 1);
  EXPECT_EQ(Coins(), coinsBefore + 20);
  EXPECT_EQ(Stars(), 2);
  EXPECT_EQ(closes, 1);
}

TEST_F(LevelComplete, TheMeterAdMultipliesByTheBandUnderThePausedNeedle) {
  Panel().InitRewardAmount(30);
  Meter().SetNeedleAngle(10);
  Meter().WatchAdCallBack();
  ASSERT_EQ(ads->placements.size(), 1u);
  EXPECT_EQ(ads->placements[0], SpinMeterLevelComplete::AdSourceName());
  Step(10);  // the paused needle does not move while the ad runs
  EXPECT_FLOAT_EQ(Meter().needleAngle(), 10.0f);
  EXPECT_EQ(Meter().txtRewardValue->text(), "150");
  Meter().WatchAdCallBack();  // a second press asks for no second ad
  EXPECT_EQ(ads->pending.size(), 1u);
  ads->Answer(true);
  EXPECT_EQ(Coins(), coinsBefore + 150);
  EXPECT_EQ(Stars(), 2);
}

TEST_F(LevelComplete, AnAdThatDidNotCompleteGrantsTheUnmultipliedRewardOnce) {
  Meter().SetNeedleAngle(-40);
  Meter().WatchAdCallBack();
  ads->Answer(false);
  EXPECT_EQ(Coins(), coinsBefore + 20);
  Panel().OnCompleteRewAd(true, 3);  // a late second answer changes nothing
  Panel().OnNextCallBack();
  EXPECT_EQ(Coins(), coinsBefore + 20);
  EXPECT_EQ(closes, 1);
}

TEST_F(LevelComplete, ASceneChangeDuringTheCoinFlightLosesNothingAndAddsNothing) {
  Meter().btnNext->Press();
  Step(2);  // icons in the air
  engine::Process::Current().scenes().LoadScene(HomeScene::kBuildIndex);
  Step(3);
  EXPECT_EQ(homeLoads, 1);
  EXPECT_EQ(Coins(), coinsBefore + 20);
  Step(60);
  EXPECT_EQ(Coins(), coinsBefore + 20);
  EXPECT_EQ(homeLoads, 1);
}

TEST_F(LevelComplete, TheValueUnderTheMeterFollowsTheNeedle) {
  Panel().InitRewardAmount(10);
  // Near its rest rotation 90 the needle reads x2; half a second on it is near 0 (x5).
  Step();
  EXPECT_EQ(Meter().txtRewardValue->text(), "20");
  Step(13);
  EXPECT_NEAR(Meter().needleAngle(), 0.0f, 7.0f);
  EXPECT_EQ(Meter().txtRewardValue->text(), "50");
}

// A mode that opens the panel when its round ends (during play, not in a scene build) gets the
// same working buttons: the reward is paid once and the way home is taken.
TEST_F(LevelComplete, APanelBuiltDuringPlayPaysItsRewardOnce) {
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("LateCanvas", 20);
  auto& panel =
      *LevelCompleteGlobal::Build(&canvas.transform()).GetComponent<LevelCompleteGlobal>();
  panel.InitRewardAmount(7);
  Step();
  EXPECT_EQ(panel.spinMeterLevelComplete->txtRewardValue->text(), "14");
  panel.spinMeterLevelComplete->btnNext->Press();
  EXPECT_EQ(Coins(), coinsBefore + 7);
  EXPECT_EQ(closes, 1);
  panel.spinMeterLevelComplete->btnNext->Press();
  Step(90);
  EXPECT_EQ(Coins(), coinsBefore + 7);
  EXPECT_EQ(homeLoads, 1);
}

// The level's coins and its free-pass stars reach the disk together, wherever the step is stopped.
TEST_F(LevelComplete, TheCoinsAndStarsOfALevelGoTogether) {
  const int base = coinsBefore;
  const testsupport::SweepRuns runs{dir_.path() / "data", dir_.path(), [this] { Start(); },
                                    [] { engine::Process::End(); }};
  testsupport::SweepWrites(
      runs, [] { Meter().btnNext->Press(); },
      [&](int failAt) {
        const bool paid = Coins() == base + 20;
        if (failAt == 0) ASSERT_TRUE(paid);
        if (!paid) EXPECT_EQ(Coins(), base);
        EXPECT_EQ(Stars(), paid ? 2 : 0);
      });
}

}  // namespace

namespace {

// What a mode keeps on the close (its level counter) goes with the coins, wherever the step stops.
TEST_F(LevelComplete, AModesCounterWrittenOnTheCloseGoesWithTheCoins) {
  const int base = coinsBefore;
  const testsupport::SweepRuns runs{
      dir_.path() / "data", dir_.path(),
      [this] {
        Start();
        LevelCompleteGlobal::onCloseLevelComplete().push_back([] {
          engine::PlayerPrefs::SetInt("ModeLevel", engine::PlayerPrefs::GetInt("ModeLevel", 0) + 1);
        });
      },
      [] { engine::Process::End(); }};
  testsupport::SweepWrites(
      runs, [] { Meter().btnNext->Press(); },
      [&](int failAt) {
        const bool paid = Coins() == base + 20;
        if (failAt == 0) ASSERT_TRUE(paid);
        if (!paid) EXPECT_EQ(Coins(), base);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ModeLevel", 0), paid ? 1 : 0);
      });
}

// A mode may send the player on to its next level instead of home once the reward is paid.
TEST_F(LevelComplete, APaidPanelGoesToTheSceneTheModeNames) {
  int nextLoads = 0;
  engine::Process::Current().scenes().Register("NextMode", 6,
                                               [&nextLoads](engine::Scene&) { ++nextLoads; });
  Panel().nextScene = "NextMode";
  Meter().btnNext->Press();
  Step(90);
  EXPECT_EQ(nextLoads, 1);
  EXPECT_EQ(homeLoads, 0);
  EXPECT_EQ(Coins(), coinsBefore + 20);
}

}  // namespace
