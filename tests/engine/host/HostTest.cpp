#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/host/StopRequest.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

// A headless host over a scene with one button at the middle of the screen.
class HostTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto& canvas = scene().CreateGameObject("Canvas");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto& button = scene().CreateGameObject("Play", &canvas.transform());
    engine::RectTransform::Of(button).setSizeDelta({300, 120});
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
  }
  engine::HostOptions Options(const std::string& script) {
    engine::HostOptions o;
    o.headless = true;
    o.screenshotDir = dir.path() / "shots";
    engine::InputScript::Error err;
    o.script = engine::InputScript::Parse(script, "test.txt", &err);
    EXPECT_TRUE(o.script) << err.message();
    return o;
  }
  double Now() { return engine::Process::Current().clock().unscaledTime(); }

  int clicks = 0;
};

TEST_F(HostTest, ScriptTapsByPathAndPointThenQuits) {
  engine::Host host(
      Options("at 0.2 tap Canvas/Play\nat 0.5 tap 540,960\nat 1 quit\nat 5 tap Play\n"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_NEAR(Now(), 1.0, 1.0 / 60 + 1e-6);
}

TEST_F(HostTest, TapOnAMissingElementStopsTheRunWithTheLine) {
  engine::Host host(Options("at 0.1 tap Canvas/Nope\nat 2 quit\n"));
  EXPECT_EQ(host.Run(), 1);
  EXPECT_LT(Now(), 0.5);
}

TEST_F(HostTest, AStopRequestEndsTheRunAfterItsFrameWithItsCode) {
  // The button asks the run to stop; the script's later taps never come.
  auto* play = scene().Find("Canvas/Play");
  ASSERT_NE(play, nullptr);
  play->GetComponent<engine::Button>()->onClick.AddListener([] {
    engine::Process::Current().Get<engine::StopRequest>().Request(2, "storage failed");
    engine::Process::Current().Get<engine::StopRequest>().Request(3, "later");
  });
  engine::Host host(Options("at 0.2 tap Canvas/Play\nat 0.5 tap Canvas/Play\nat 3 quit\n"));
  EXPECT_EQ(host.Run(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(Now(), 0.3);
  EXPECT_EQ(engine::Process::Current().Get<engine::StopRequest>().message(), "storage failed");
}

TEST_F(HostTest, AStorageErrorNobodyCaughtEndsTheRunCleanly) {
  auto* play = scene().Find("Canvas/Play");
  ASSERT_NE(play, nullptr);
  play->GetComponent<engine::Button>()->onClick.AddListener(
      [] { throw SQLite::Exception("disk I/O error", SQLITE_IOERR); });
  engine::Host host(Options("at 0.2 tap Canvas/Play\nat 3 quit\n"));
  EXPECT_EQ(host.Run(), engine::kStorageFaultExit);
  EXPECT_LT(Now(), 0.3);
  EXPECT_NE(engine::Process::Current().Get<engine::StopRequest>().message().find("disk I/O error"),
            std::string::npos);
}

TEST_F(HostTest, RunSecondsEndsTheRunInGameTime) {
  engine::HostOptions o;
  o.runSeconds = 0.5;
  engine::Host host(std::move(o));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_NEAR(Now(), 0.5, 1e-6);
}

TEST_F(HostTest, ScriptScreenshotIsWrittenUnderTheScreenshotFolder) {
  engine::Host host(Options("at 0.1 screenshot a/home.png\nat 0.2 quit\n"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / "a" / "home.png"));
  ASSERT_NE(host.renderer(), nullptr);
  EXPECT_EQ(host.renderer()->width(), 540);
}

TEST_F(HostTest, KeyAndSwipeReachInput) {
  bool sawKey = false, sawSwipe = false;
  engine::Process::Current().loop().AddSystem(engine::FramePhase::AfterUpdate, [&] {
    auto& in = engine::Process::Current().Get<engine::Input>();
    sawKey |= in.GetKeyDown(engine::KeyCode::Space);
    for (const auto& s : in.swipes()) sawSwipe |= s.direction == engine::SwipeDirection::Up;
  });
  engine::Host host(Options("at 0.1 key space\nat 0.2 swipe up 100,300\nat 1 quit\n"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_TRUE(sawKey);
  EXPECT_TRUE(sawSwipe);
}

}  // namespace
