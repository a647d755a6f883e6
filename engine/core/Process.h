#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameLoop.h"

namespace engine {

class PrefStore;
class Platform;
class Clock;
class Random;
class SceneManager;

// Settings of one run of the game.
struct ProcessOptions {
  std::filesystem::path dataDir;    // the player's data folder (created when missing)
  std::filesystem::path assetsDir;  // the packaged assets folder (read only)
  bool headless = true;             // simulated clock, no window
  std::uint64_t seed = 0;           // 0: seeded from the wall clock
  std::string appVersion = DEEPFIN_VERSION;
  std::string systemLanguage = "English";
  std::int64_t wallClockStart = 0;  // Unix seconds for the simulated wall clock; 0: real now
  // Files of the data folder the program found sound (their damage check passed) just before the
  // run, with the folder already taken for this run: the run does not check them again.
  std::vector<std::filesystem::path> checkedFiles;
  bool Checked(const std::filesystem::path& file) const;
};

// The process object: owns every process-wide singleton and cache of one run of the game, so that a
// test can end a run and start the next on the same data folder. Nothing in the game keeps mutable
// state in a static; it asks the current process instead.
class Process {
 public:
  explicit Process(ProcessOptions options);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts a run and makes it the current one. Only one run exists at a time.
  static Process& Start(ProcessOptions options);
  // Ends the current run: destroys scenes, singletons and closes every file the run opened.
  static void End();
  static bool Running() { return current_ != nullptr; }
  // The current run; read inline on every call, so that reaching a singleton costs a load.
  static Process& Current() {
    if (!current_) [[unlikely]]
      NoRun();
    return *current_;
  }

  const ProcessOptions& Options() const { return options_; }
  PrefStore& prefs() { return *prefs_; }
  Platform& platform() { return *platform_; }
  Clock& clock() { return *clock_; }
  Random& random() { return *random_; }
  SceneManager& scenes() { return *scenes_; }
  FrameLoop& loop() { return loop_; }

  // Counts changes that can move a lookup over an object's parents: a parent set or cleared, and
  // what a component kind with cached lookups reports itself (a rigid body added or destroyed), so
  // that such caches (a collider's rigid body) know when to look again.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Counts one such change; does nothing when no run is started.
  static void NoteHierarchyChange();
  // Counts Destroy calls that marked an object or component, so that a list of live things (the
  // physics world's colliders) looks for the marked ones only after one.
  std::uint64_t destroyMarks() const { return destroyMarks_; }
  static void NoteDestroyMarked();
  // Counts layer changes of the run's objects, so that a reader keeping the layers of many objects
  // (the physics world) reads them again only after one.
  std::uint64_t layerChanges() const { return layerChanges_; }
  static void NoteLayerChange();

  // A process-wide singleton of type T, made with its default constructor on first use and
  // destroyed (in reverse order of creation) when the run ends. This is where the game's "static"
  // instances, catalogue caches and managers live.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    auto owned = std::shared_ptr<void>(std::make_shared<T>());
    T* raw = static_cast<T*>(owned.get());
    singletons_.emplace(std::type_index(typeid(T)), owned);
    order_.push_back(std::move(owned));
    return *raw;
  }
  template <class T>
  T* Find() {
    const std::type_info& type = typeid(T);
    Recent& recent = recent_[RecentSlot(type)];
    if (recent.type == &type) return static_cast<T*>(recent.instance);
    auto it = singletons_.find(std::type_index(type));
    if (it == singletons_.end()) return nullptr;
    recent = {&type, it->second.get()};
    return static_cast<T*>(recent.instance);
  }
  template <class T>
  void Reset() {
    auto it = singletons_.find(std::type_index(typeid(T)));
    if (it == singletons_.end()) return;
    void* p = it->second.get();
    Forget(p);
    std::erase_if(order_, [p](const std::shared_ptr<void>& o) { return o.get() == p; });
  }

 private:
  ProcessOptions options_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<SceneManager> scenes_;
  FrameLoop loop_;
  std::uint64_t hierarchyVersion_ = 1;
  std::uint64_t destroyMarks_ = 0;
  std::uint64_t layerChanges_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> singletons_;
  std::vector<std::shared_ptr<void>> order_;
  // Singletons found lately, by the address of their type's description: a hit is the same type
  // for sure and saves hashing its name (a miss, or one type described twice, asks the map).
  struct Recent {
    const std::type_info* type = nullptr;
    void* instance = nullptr;
  };
  static constexpr std::size_t kRecentSlots = 64;
  // Drops a singleton from the map and from the recent ones (before it is destroyed).
  void Forget(void* instance);
  static std::size_t RecentSlot(const std::type_info& type) {
    return (reinterpret_cast<std::uintptr_t>(&type) >> 4) % kRecentSlots;
  }
  std::array<Recent, kRecentSlots> recent_{};
  [[noreturn]] static void NoRun();
  // The run made by Start (owned there), seen without a call: null when no run is started.
  static inline Process* current_ = nullptr;
};

}  // namespace engine
