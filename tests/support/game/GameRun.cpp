/*
 * Drives runs of the whole game on one data folder and inspects what they leave there. The
 * constructor packs the options into a setup hook for the test host, which installs the game and
 * then removes or adds scenes and panels. Taps, drags and waits go through the host, and the waits
 * all come down to WaitUntil. ResourceAmount, AnalyticsEvents and VaultKeys read the files in the
 * data folder instead of asking the running game.
 */
#include "tests/support/game/GameRun.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/AppScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPath.h"
#include "src/services/ads/AdMediation.h"
#include "src/services/ads/AdPlacement.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/PanelRegistry.h"
#include "tests/support/TempDir.h"

namespace e2e {

namespace {
// Build indexes of the stand-in scenes, past the game's own.
constexpr int kFirstStandInIndex = 200;

engine::GameObject& StandInPanel(int id, engine::Transform* parent) {
  engine::GameObject& panel = ShellUi::Fill("StandInPanel" + std::to_string(id), parent);
  ShellUi::AddImage(panel, engine::Color{0, 0, 0, 0.7f});
  ShellUi::Label("Title", &panel.transform(), {0, 200}, {900, 120}, "Panel " + std::to_string(id),
                 56)
      .setColor(engine::Color::white());
  // The listener keeps a handle and tests it at the tap, since a plain reference would dangle if
  // the panel had been destroyed by other means.
  auto ref = panel.handle<engine::GameObject>();
  ShellUi::CaptionButton("Close", &panel.transform(), {0, -200}, {300, 120}, "Close")
      .onClick.AddListener([ref] {
        if (ref) engine::GameObject::Destroy(*ref);
      });
  return panel;
}
}  // namespace

// Starts the clock at its own value, about 107 days before the default in Options, so GameRun(dir)
// and GameRun(dir, Options{}) do not play at the same time of the calendar.
GameRun::GameRun(std::filesystem::path dataDir, std::uint64_t seed)
    : GameRun(std::move(dataDir), Options{.seed = seed, .wallClockStart = 1'700'000'000}) {}

GameRun::GameRun(std::filesystem::path dataDir, Options options)
    : dataDir_(std::move(dataDir)), frameSeconds_(options.frameSeconds) {
  engine::TestHostOptions host;
  host.assetsDir = testsupport::AssetsDir();
  host.dataDir = dataDir_;
  host.seed = options.seed;
  host.wallClockStart = options.wallClockStart;
  // The same length as frameSeconds_, which WaitUntil divides by; if the two differed, the waits
  // would last longer or shorter than asked.
  host.frameSeconds = options.frameSeconds;
  // The hook holds copies of the option lists and shares ownership of loads_. That member is
  // destroyed before host_, so the shared pointer keeps the list alive for as long as the hook
  // exists.
  host.setup = [scenes = options.standInScenes, panels = options.standInPanels,
                leftOut = options.leftOutScenes, loads = loads_](engine::Process& process) {
    InstallGame(process);
    // Has to follow InstallGame, which registers the scenes being taken out here.
    for (const std::string& name : leftOut) process.scenes().Unregister(name);
    for (int id : panels)
      PanelRegistry::Current().RegisterDefault(
          id, [id](engine::Transform* parent) -> engine::GameObject& {
            return StandInPanel(id, parent);
          });
    int index = kFirstStandInIndex;
    for (const std::string& name : scenes)
      process.scenes().Register(name, index++,
                                [name, loads](engine::Scene&) { loads->push_back(name); });
  };
  host.firstScene = app::StartScene();  // the home scene "RPGScene_Portrait"
  host_ = std::make_unique<engine::TestHost>(std::move(host));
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

bool GameRun::WaitUntil(const std::function<bool()>& done, float seconds) {
  // Adding 0.5 rounds to the nearest frame, so a quotient such as 29.99 counts as 30 and is not
  // cut to 29.
  const int frames = static_cast<int>(seconds / frameSeconds_ + 0.5f);
  // The condition is tested before each step, so one that already holds costs no frame. The bound
  // is inclusive: 30 frames allow up to 31 steps and a last test after them, and a wait of 0
  // seconds still steps once.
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

bool GameRun::TapWhenShown(std::string_view path, float seconds) {
  // No tap is made when the wait runs out. Otherwise it comes before any further step, while the
  // object is still where the wait found it.
  return WaitFor(path, seconds) && Tap(path);
}

// Casts a ray at the centre of the object and names whatever it hits. The answer can be a child of
// the object or something lying over it, so a different path does not by itself mean that the
// object is covered.
std::string GameRun::TopmostAt(std::string_view path) const {
  const auto centre = engine::UiPath::ScreenCenterOf(path);
  if (!centre) return {};
  const engine::GameObject* hit =
      engine::Process::Current().Get<engine::EventSystem>().RaycastUi(*centre);
  return hit ? engine::UiPath::PathOf(*hit) : std::string{};
}

void GameRun::WriteRemoteConfig(const std::string& json) const {
  // The folder may not exist yet when this is called before the first run.
  std::filesystem::create_directories(dataDir_);
  // Replaces the whole earlier configuration, with no merging. The temporary stream closes at the
  // end of the statement, so the text is written out before the method returns.
  std::ofstream(dataDir_ / "remote-config.json", std::ios::trunc) << json;
}

std::vector<std::string> GameRun::AnalyticsEvents() const {
  std::vector<std::string> names;
  std::ifstream in(dataDir_ / "analytics-events.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    // With exceptions turned off, a broken line parses to a discarded value that fails
    // is_object(), so it is skipped and the lines after it are still read.
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.contains("name") && event["name"].is_string())
      names.push_back(event["name"].get<std::string>());
  }
  return names;
}

// The file is one JSON array, unlike the line-by-line events file. A missing file, unreadable JSON
// or another top-level type gives an empty list, and entries that are not strings are dropped.
std::vector<std::string> GameRun::VaultKeys() const {
  std::ifstream in(dataDir_ / "eventsvault.json");
  if (!in) return {};
  const auto keys = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> out;
  if (!keys.is_array()) return out;
  for (const auto& key : keys)
    if (key.is_string()) out.push_back(key.get<std::string>());
  return out;
}

int GameRun::SceneLoads(const std::string& scene) const {
  return static_cast<int>(std::count(loads_->begin(), loads_->end(), scene));
}

std::optional<long long> GameRun::ResourceAmount(int resid) const {
  try {
    // A separate read-only connection sees committed data only, so an amount the game has changed
    // inside an open transaction still shows its old value. Opening a missing file throws and ends
    // in the warning below, while a missing row gives nothing without one.
    SQLite::Database db((dataDir_ / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT amount FROM resources WHERE resid = ?");
    query.bind(1, resid);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
  } catch (const std::exception& e) {
    spdlog::warn("e2e: cannot read the resources row {}: {}", resid, e.what());
    return std::nullopt;
  }
}

}  // namespace e2e
