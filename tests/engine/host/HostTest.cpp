/*
 * Runs the whole host loop against a small scene and checks how a run ends: by script, by a failed
 * command, by a stop request, by an uncaught storage error, by a time limit or by a signal. Most
 * tests parse a short script into options, build a host from them, call Run, and then compare its
 * exit code with the clock and with what the scene recorded. The scene belongs to the current
 * process, so listeners and systems must be in place before Run. Two tests cover the stop notice,
 * one by its pixels and one in a forked child.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/host/StopRequest.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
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
  // The base fixture goes first because scene() is used right after it. The names make the path
  // Canvas/Play that the scripts tap, and the listener counts into clicks on the fixture, which
  // the tests read after Run.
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
  // Turns script text into headless options. A script that does not parse fails the test with the
  // parser's message, but the options are still returned, as EXPECT_TRUE does not leave the
  // function.
  engine::HostOptions Options(const std::string& script) {
    engine::HostOptions o;
    o.headless = true;
    o.screenshotDir = dir.path() / "shots";
    engine::InputScript::Error err;
    o.script = engine::InputScript::Parse(script, "test.txt", &err);
    EXPECT_TRUE(o.script) << err.message();
    return o;
  }
  // Game time of the current process, not wall time, so the bounds in these tests do not depend on
  // how fast the machine is.
  double Now() { return engine::Process::Current().clock().unscaledTime(); }

  int clicks = 0;
};

TEST_F(HostTest, ScriptTapsByPathAndPointThenQuits) {
  // The first tap finds the button by path, the second by the screen point under it, so clicks
  // reaches 2. The tap at 5 lies after the quit at 1 and must not run.
  engine::Host host(
      Options("at 0.2 tap Canvas/Play\nat 0.5 tap 540,960\nat 1 quit\nat 5 tap Play\n"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(clicks, 2);
  // The quit may be seen up to one 1/60 s frame away from its time, hence the tolerance.
  EXPECT_NEAR(Now(), 1.0, 1.0 / 60 + 1e-6);
}

TEST_F(HostTest, TapOnAMissingElementStopsTheRunWithTheLine) {
  engine::Host host(Options("at 0.1 tap Canvas/Nope\nat 2 quit\n"));
  // Exit code 1 comes from the failed tap at 0.1; had the run gone on to the quit at 2, the time
  // check below would fail.
  EXPECT_EQ(host.Run(), 1);
  EXPECT_LT(Now(), 0.5);
}

TEST_F(HostTest, AStopRequestEndsTheRunAfterItsFrameWithItsCode) {
  // The button asks the run to stop; the script's later taps never come.
  auto* play = scene().Find("Canvas/Play");
  ASSERT_NE(play, nullptr);
  play->GetComponent<engine::Button>()->onClick.AddListener([] {
    // Two requests in one click: the first one wins, so the run ends with 2 and "storage failed",
    // and the later code 3 and its message are dropped.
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
  // The exception leaves the listener inside a frame. Run has to turn it into a stop request that
  // carries the exception's text, and return kStorageFaultExit instead of letting it escape.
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
  // GetKeyDown and swipes() describe a single frame, so they are sampled in every frame by a
  // system and gathered with |=. After Run the frames that held them are long past.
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

constexpr const char* kFaultLine =
    "cannot save a preference in /home/player/.local/share/deepfin/prefs.sqlite (database or "
    "disk is full): free some disk space and start the game again";

// The stop notice fits a narrow window: every line is broken to its width, nothing runs past the
// right margin.
TEST(StopNotice, FitsTheWidthOfASmallWindow) {
  std::string why;
  auto out = engine::SdlRenderer::CreateOffscreen(338, 600, &why);
  ASSERT_TRUE(out) << why;
  out->DrawNotice("The game has to stop", kFaultLine);
  // The corner pixel stands for the background; any pixel of another colour counts as text. This
  // needs a notice that leaves the corner blank and a background of one colour.
  const std::uint32_t backdrop = out->PixelAt(1, 1);
  int textPixels = 0;
  for (int y = 0; y < out->height(); ++y) {
    for (int x = 0; x < out->width(); ++x) {
      if (out->PixelAt(x, y) == backdrop) continue;
      ++textPixels;
      // With a width of 338, a text pixel at x 330 or beyond fails.
      ASSERT_LT(x, out->width() - 8) << "text at the right edge, row " << y;
    }
  }
  // Without this lower bound an empty picture would pass the margin check.
  EXPECT_GT(textPixels, 500);
  testsupport::TempDir dir;
  EXPECT_TRUE(out->SaveScreenshot(dir / "notice.png"));
  if (const char* keep = std::getenv("DEEPFIN_KEEP_NOTICE"))
    std::filesystem::copy_file(dir / "notice.png", keep,
                               std::filesystem::copy_options::overwrite_existing);
}

// In a window, a stop's notice does not hold the process: a signal to end closes it and the run
// ends with its own exit code.
TEST_F(HostTest, AWindowedStopNoticeClosesOnTheSignalToEnd) {
  // The child inherits the scene from SetUp and takes the signal in the test's place. It leaves
  // through _exit, so it runs neither the fixture's teardown nor the test program's exit handlers.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    engine::HostOptions o;
    o.headless = false;
    o.audio = false;
    engine::Host host(std::move(o));
    std::string why;
    // 77 is this test's own code for a window that could not be opened; the parent turns it into a
    // skip.
    if (!host.Open(&why)) _exit(77);
    engine::Process::Current().Get<engine::StopRequest>().Request(2, kFaultLine);
    _exit(host.Run());
  }
  // Gives the child time to open its window and show the notice before the signal is sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const auto sent = std::chrono::steady_clock::now();
  kill(child, SIGTERM);
  int status = 0;
  bool ended = false;
  // Polls up to 100 times, 50 ms apart, about 5 s in all. With WNOHANG, waitpid returns 0 while
  // the child still runs, so a hung notice cannot hang the test.
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = waitpid(child, &status, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!ended) {
    // FAIL returns from the test, so the child is killed and reaped first.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the notice held the process after the signal";
  }
  // Comes before the exit code checks, which would report 77 as a failure.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no window here";
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(5));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
