/*
 * Drives a whole game in a test host on a data folder of the caller's choosing. The constructor
 * only gathers the host's options; Start, End and Restart then go to the host, and so do taps,
 * drags and lookups by UI path. Waiting is done by stepping frames until a condition holds, and
 * the other waits are built on that one. The remote config and the resources table are reached as
 * files in the data folder, not through the running game.
 */
#include "tests/e2e/GameRun.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <fstream>
#include <utility>

#include "app/AppScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPath.h"
#include "src/services/ads/AdMediation.h"
#include "src/services/ads/AdPlacement.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "tests/support/TempDir.h"

namespace e2e {

GameRun::GameRun(std::filesystem::path dataDir, std::uint64_t seed) : dataDir_(std::move(dataDir)) {
  engine::TestHostOptions options;
  options.assetsDir = testsupport::AssetsDir();
  options.dataDir = dataDir_;
  options.seed = seed;
  options.frameSeconds = kFrameSeconds;
  options.setup = [](engine::Process& process) { InstallGame(process); };
  options.firstScene = app::StartScene();  // the home scene "RPGScene_Portrait"
  host_ = std::make_unique<engine::TestHost>(std::move(options));
}

GameRun::~GameRun() = default;

// The run is put together by the app's own app::InstallGame (app/AppScenes.cpp) with the options
// of a command line without flags: the data folder's remote-config.json, no notification.
void GameRun::InstallGame(engine::Process& process) {
  app::InstallGame(process, app::GameOptions{});
}

engine::Process& GameRun::Start() {
  return host_->Start();
}

void GameRun::End() {
  host_->End();
}

engine::Process& GameRun::Restart() {
  return host_->Restart();
}

// Null when no process runs, and also when the current mediation is of another type, since the
// cast is on a pointer.
Tovrik::LocalAdMediation* GameRun::ads() const {
  if (!engine::Process::Running()) return nullptr;
  return dynamic_cast<Tovrik::LocalAdMediation*>(&Tovrik::AdMediation::Current());
}

std::string GameRun::RewardedAdUnit() {
  return Tovrik::AdPlacement::Current().Get(Tovrik::AdPlacement::applovin_default_rewarded_key);
}

bool GameRun::Tap(std::string_view path) {
  return host_->Tap(path);
}

bool GameRun::Drag(std::string_view path, engine::Vector2 delta, float duration) {
  return host_->Drag(path, delta, duration);
}

bool GameRun::Has(std::string_view path) const {
  return host_->Find(path) != nullptr;
}

std::optional<std::string> GameRun::TextOf(std::string_view path) const {
  return host_->TextOf(path);
}

// Time is counted in frames, rounded to the nearest. The condition is tested before each step and
// once after the last, so a wait of 3 frames makes up to 4 steps and 5 tests, and a wait of 0
// seconds still makes one step.
bool GameRun::WaitUntil(const std::function<bool()>& done, float seconds) {
  const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5f);
  for (int i = 0; i <= frames; ++i) {
    if (done()) return true;
    host_->Step();
  }
  return done();
}

bool GameRun::WaitFor(std::string_view path, float seconds) {
  return WaitUntil([&] { return Has(path); }, seconds);
}

bool GameRun::WaitGone(std::string_view path, float seconds) {
  return WaitUntil([&] { return !Has(path); }, seconds);
}

// The tap is tried only once the path has been found; a timeout returns false without tapping.
bool GameRun::TapWhenShown(std::string_view path, float seconds) {
  return WaitFor(path, seconds) && Tap(path);
}

// Empty both when the path has no screen centre and when the raycast there hits nothing.
std::string GameRun::TopmostAt(std::string_view path) const {
  const auto centre = engine::UiPath::ScreenCenterOf(path);
  if (!centre) return {};
  const engine::GameObject* hit =
      engine::Process::Current().Get<engine::EventSystem>().RaycastUi(*centre);
  return hit ? engine::UiPath::PathOf(*hit) : std::string{};
}

void GameRun::WriteRemoteConfig(const std::string& json) const {
  // The folder may not exist yet when the config is written before the first start.
  std::filesystem::create_directories(dataDir_);
  std::ofstream(dataDir_ / "remote-config.json", std::ios::trunc) << json;
}

std::optional<long long> GameRun::ResourceAmount(int resid) const {
  try {
    // A read-only open does not create a missing database: it throws, and the catch below turns
    // that into nullopt.
    SQLite::Database db((dataDir_ / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT amount FROM resources WHERE resid = ?");
    query.bind(1, resid);
    // No row gives nullopt, which keeps an absent resource apart from a stored amount of 0.
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
  } catch (const std::exception& e) {
    spdlog::warn("e2e: cannot read the resources row {}: {}", resid, e.what());
    return std::nullopt;
  }
}

}  // namespace e2e
