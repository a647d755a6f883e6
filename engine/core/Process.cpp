/*
 * Creates and tears down the single run that the rest of the engine reaches through Current(). The
 * constructor opens the data folder and builds the services, with the scene manager last. Teardown
 * goes the other way: scenes are unloaded first, then singletons go, newest first. The Note
 * functions bump counters of the current run and do nothing without one.
 */
#include "engine/core/Process.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <stdexcept>
#include <system_error>

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
// The one process object of the running game; everything else hangs off it.
std::unique_ptr<Process>& CurrentSlot() {
  static std::unique_ptr<Process> current;
  return current;
}

std::uint64_t SeedFrom(std::uint64_t seed) {
  // A nonzero seed is used as given, so it repeats between runs; zero takes the steady clock's
  // tick count.
  if (seed != 0) return seed;
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

bool ProcessOptions::Checked(const std::filesystem::path& file) const {
  std::error_code ec;
  for (const auto& checked : checkedFiles)
    if (std::filesystem::equivalent(checked, file, ec)) return true;
  return false;
}

Process::Process(ProcessOptions options) : options_(std::move(options)) {
  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  // A failure is logged and construction goes on.
  if (ec)
    spdlog::error("cannot create the data folder {}: {}", options_.dataDir.string(), ec.message());
  const std::filesystem::path prefsFile = options_.dataDir / "prefs.sqlite";
  prefs_ = std::make_unique<PrefStore>(prefsFile, options_.Checked(prefsFile));
  platform_ = std::make_unique<class Platform>(options_.dataDir, options_.assetsDir,
                                               options_.appVersion, options_.systemLanguage);
  clock_ = std::make_unique<class Clock>(options_.headless, options_.wallClockStart);
  random_ = std::make_unique<class Random>(SeedFrom(options_.seed));
  scenes_ = std::make_unique<SceneManager>();
}

Process::~Process() {
  // Scenes first: their behaviours may still reach the singletons while they are destroyed.
  if (scenes_) scenes_->UnloadAll();
  while (!order_.empty()) {
    Forget(order_.back().get());
    order_.pop_back();
  }
  scenes_.reset();
}

Process& Process::Start(ProcessOptions options) {
  auto& slot = CurrentSlot();
  if (slot) throw std::logic_error("a run is already started; end it first");
  slot = std::make_unique<Process>(std::move(options));
  // Set after the constructor has returned, so Running() is still false while the services are
  // being built.
  current_ = slot.get();
  return *slot;
}

void Process::End() {
  auto& slot = CurrentSlot();
  if (!slot) return;
  // Tear down while Current() still answers, so that hooks run during the teardown can reach it.
  slot->scenes_->UnloadAll();
  while (!slot->order_.empty()) {
    // Forget comes first so that lookups no longer find the instance. order_ still shares
    // ownership, which keeps it alive until pop_back.
    slot->Forget(slot->order_.back().get());
    slot->order_.pop_back();
  }
  current_ = nullptr;  // as the slot reads while its process is destroyed
  slot.reset();
}

void Process::Forget(void* instance) {
  std::erase_if(singletons_, [instance](auto& kv) { return kv.second.get() == instance; });
  // Find asks these slots before the map, so an entry left here would hand out a destroyed
  // instance.
  for (Recent& r : recent_)
    if (r.instance == instance) r = {};
}

void Process::NoteHierarchyChange() {
  if (current_) ++current_->hierarchyVersion_;
}

void Process::NoteDestroyMarked() {
  if (current_) ++current_->destroyMarks_;
}

void Process::NoteLayerChange() {
  if (current_) ++current_->layerChanges_;
}

void Process::NoRun() {
  throw std::logic_error("no run is started");
}

}  // namespace engine
