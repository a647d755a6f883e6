#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/resources/ResourcesData.h"
#include "tests/support/TempDir.h"
#include "tests/support/WriteSweep.h"

namespace rewardtest {

// 2024-03-01 12:00:00 UTC.
constexpr std::int64_t kWallClock = 1709294400;

// A run on a fresh data folder with a canvas for the reward panels and a wall clock the test moves
// (forwards or back).
class RewardRun : public ::testing::Test {
 protected:
  void SetUp() override { StartRun(); }
  void TearDown() override {
    if (engine::Process::Running()) engine::Process::End();
  }
  void StartRun() {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.seed = 12345;
    options.wallClockStart = kWallClock;
    engine::Process::Start(options);
    canvas_ = &engine::UiFactory::CreateCanvas("Canvas", 10).transform();
  }
  void Restart() {
    engine::Process::End();
    StartRun();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(1.0f / 30.0f);
  }
  static void MoveWallClock(double seconds) {
    engine::Process::Current().clock().AdvanceWallClock(seconds);
  }
  static std::int64_t Now() { return engine::Process::Current().clock().NowUnix(); }
  static int Coins() { return ResourcesData::sharedManager().AmountOfResources(1); }
  static int OwnedCreatures() {
    return DatabaseManager::Player().execAndGet("SELECT COUNT(*) FROM my_product").getInt();
  }

  // The reward step stopped at each of its writes in turn (testsupport::SweepWrites).
  void SweepWrites(const std::function<void()>& step, const std::function<void(int)>& check) {
    Coins();  // the databases exist before the baseline is taken
    testsupport::SweepWrites({dir_.path() / "data", dir_.path(),
                              [this] {
                                StartRun();
                                Coins();  // opened before the step: only its writes count
                              },
                              [] { engine::Process::End(); }},
                             step, check);
  }

  testsupport::TempDir dir_{"deepfin-shop-rewards"};
  engine::Transform* canvas_ = nullptr;
};

}  // namespace rewardtest
