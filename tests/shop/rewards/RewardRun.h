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
#include "tests/support/WriteFaults.h"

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

  // A step that writes, stopped at each of its writes in turn. First `step` runs on a copy of the
  // data folder as it is now with nothing failing; then, for each write n it made, again on a
  // fresh copy with write n and every later one failing (as if the process died there, so not
  // even a rollback reaches the disk). After each run `check(n)` runs in the next run on what the
  // disk kept (n 0: the run in which nothing failed). Ends with a run on the untouched copy.
  void SweepWrites(const std::function<void()>& step, const std::function<void(int)>& check) {
    namespace fs = std::filesystem;
    using testsupport::WriteFaults;
    WriteFaults::Install();
    const fs::path data = dir_.path() / "data";
    const fs::path base = dir_.path() / "sweep-base";
    Coins();  // the databases exist before the copy
    engine::Process::End();
    fs::remove_all(base);
    fs::copy(data, base, fs::copy_options::recursive);
    const auto runAt = [&](int failAt) {
      fs::remove_all(data);
      fs::copy(base, data, fs::copy_options::recursive);
      StartRun();
      Coins();  // opened before the step: only the step's writes are counted
      if (failAt > 0)
        WriteFaults::Arm(failAt);
      else
        WriteFaults::Reset();
      try {
        step();
      } catch (const SQLite::Exception&) {
        // A write no caller handled: the host ends such a run the same way.
      }
      engine::Process::End();
      const int writes = WriteFaults::Count();
      WriteFaults::Reset();
      StartRun();
      {
        SCOPED_TRACE("stopped at write " + std::to_string(failAt));
        check(failAt);
      }
      engine::Process::End();
      return writes;
    };
    const int writes = runAt(0);
    EXPECT_GT(writes, 0) << "the step wrote nothing";
    for (int n = 1; n <= writes; ++n) runAt(n);
    fs::remove_all(data);
    fs::copy(base, data, fs::copy_options::recursive);
    StartRun();
  }

  testsupport::TempDir dir_{"deepfin-shop-rewards"};
  engine::Transform* canvas_ = nullptr;
};

}  // namespace rewardtest
