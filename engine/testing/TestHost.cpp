/*
 * Runs the game headless for tests, one process-wide run at a time. Start builds a run from the
 * stored options, and the gesture methods queue input on the injector and then step frames through
 * Play until it has been consumed. The data folder belongs to the host, not the run, so saved
 * files carry over a Restart while seed and start time are set afresh from the options.
 */
#include "engine/testing/TestHost.h"

#include <spdlog/spdlog.h>

#include <random>
#include <system_error>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPath.h"

namespace engine {

namespace {
std::filesystem::path FreshFolder() {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / ("deepfin-host-" + std::to_string(gen()));
    std::error_code ec;
    // create_directories answers false for a folder that already exists as well as on an error, so
    // only a newly made folder is accepted; otherwise another random name is tried, up to 100
    // times.
    if (std::filesystem::create_directories(dir, ec)) return dir;
  }
  throw std::runtime_error("cannot make a data folder under " + base.string());
}
}  // namespace

TestHost::TestHost(TestHostOptions options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) {
    dataDir_ = FreshFolder();
    ownsDataDir_ = true;
  } else {
    dataDir_ = options_.dataDir;
  }
}

TestHost::~TestHost() {
  // The run ends before its folder is removed. Removal reports through an error code, so a failure
  // does not throw out of the destructor.
  End();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

Process& TestHost::Start() {
  // The check is process-wide, so it also ends a run that another host started.
  if (Process::Running()) {
    spdlog::warn("test host: a run was still going; ending it");
    Process::End();
  }
  ProcessOptions o;
  o.dataDir = dataDir_;
  o.assetsDir = options_.assetsDir;
  o.headless = true;
  o.seed = options_.seed;
  o.wallClockStart = options_.wallClockStart;
  Process& p = Process::Start(std::move(o));
  p.Get<Input>();
  p.Get<EventSystem>();
  // Setup runs before the first scene is loaded because LoadSceneNow only finds scenes that are
  // already registered.
  if (options_.setup) options_.setup(p);
  if (!options_.firstScene.empty()) p.scenes().LoadSceneNow(options_.firstScene);
  return p;
}

void TestHost::End() {
  if (Process::Running()) Process::End();
}

Process& TestHost::Restart() {
  End();
  return Start();
}

bool TestHost::running() const {
  return Process::Running();
}

Process& TestHost::process() {
  return Process::Current();
}

void TestHost::Step(int frames) {
  // Each frame lasts the same frameSeconds whatever the real time taken: at the default 1/60, 30
  // frames are half a second of game time.
  for (int i = 0; i < frames; ++i) Process::Current().loop().Step(options_.frameSeconds);
}

void TestHost::Advance(float seconds) {
  Process::Current().loop().Advance(seconds, options_.frameSeconds);
}

// Reaching the cap ends the wait without an error. At the default frame length, 100000 frames are
// about 28 minutes of simulated time.
void TestHost::Play() {
  InputInjector& injector = Process::Current().Get<Input>().injector();
  // Generous cap: a gesture never needs more than a few minutes of frames.
  for (int i = 0; i < 100000 && !injector.idle(); ++i) Step();
  Step();
}

// Fails in two ways, each with its own message: nothing found at the path, or an object without a
// screen centre. Success does not clear lastError_, so read it only after a failed call.
std::optional<Vector2> TestHost::CenterOf(std::string_view path) {
  GameObject* obj = UiPath::Find(path);
  if (!obj) {
    lastError_ = "no active object at '" + std::string(path) + "' (found up to '" +
                 UiPath::LongestExistingPrefix(path) + "')";
    spdlog::warn("test host: {}", lastError_);
    return std::nullopt;
  }
  auto center = UiPath::ScreenCenterOf(*obj);
  if (!center) {
    lastError_ = "'" + std::string(path) + "' has no RectTransform";
    spdlog::warn("test host: {}", lastError_);
  }
  return center;
}

bool TestHost::Tap(std::string_view path) {
  auto c = CenterOf(path);
  // A failed lookup returns before any input is queued, so no frame is stepped.
  if (!c) return false;
  TapAt(*c);
  return true;
}

void TestHost::TapAt(Vector2 point) {
  Process::Current().Get<Input>().injector().TapAt(point);
  Play();
}

bool TestHost::Drag(std::string_view path, Vector2 delta, float duration) {
  auto c = CenterOf(path);
  if (!c) return false;
  // The drag starts at the element's centre, and delta is an offset from there, not a target
  // position.
  DragAt(*c, *c + delta, duration);
  return true;
}

void TestHost::DragAt(Vector2 from, Vector2 to, float duration) {
  Process::Current().Get<Input>().injector().Drag(from, to, duration);
  Play();
}

void TestHost::Swipe(Vector2 from, Vector2 to, float duration) {
  Process::Current().Get<Input>().injector().Swipe(from, to, duration);
  Play();
}

void TestHost::Hold(Vector2 point, float seconds) {
  Process::Current().Get<Input>().injector().Hold(point, seconds);
  Play();
}

void TestHost::PressKey(KeyCode key) {
  Process::Current().Get<Input>().injector().Key(key);
  Play();
}

void TestHost::Type(std::string_view utf8Text) {
  Process::Current().Get<Input>().injector().Type(std::string(utf8Text));
  Play();
}

GameObject* TestHost::Find(std::string_view path) const {
  return UiPath::Find(path);
}

std::optional<std::string> TestHost::TextOf(std::string_view path) const {
  return UiPath::TextOf(path);
}

}  // namespace engine
