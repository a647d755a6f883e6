#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// A scene is made by a builder function registered under a name and a build index.
using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous load. The scene is built when the load is done and, while
// allowSceneActivation is false, waits at 0.9 progress for the gate to open.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  std::function<void()> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  int framesLeft_ = 0;
};

// Loaded scenes and scene loading. Loads take effect at the end of the frame in which they are
// asked; objects marked DontDestroyOnLoad live in a scene of their own that is never unloaded.
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void Register(const std::string& name, int buildIndex, SceneBuilder builder);
  // Forgets a registered scene (a build without it); nothing when none has the name. For set-up,
  // before any load is asked.
  void Unregister(const std::string& name);
  bool HasScene(const std::string& name) const;
  std::optional<int> BuildIndexOf(const std::string& name) const;

  // Deferred loads: the current scene is replaced at the end of this frame.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Asynchronous load: builds after a few frames of progress (and the activation gate).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Replaces the active scene at once (for hosts and tests that set up the first scene).
  void LoadSceneNow(const std::string& name);

  Scene& activeScene();
  bool hasActiveScene() const { return static_cast<bool>(active_); }
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject& obj);

  // Every loaded scene, persistent one last. The view stays valid until the next call.
  std::span<Scene* const> loadedScenes();

  // Called by the frame loop at the end of each frame: destroys what was marked, then carries out a
  // pending load. Returns true when a scene was loaded.
  bool EndOfFrame();
  // Advances asynchronous loads by one frame.
  void TickAsync();
  // Unloads everything (end of a run).
  void UnloadAll();

  // Called after each new scene has been built (e.g. for logging and tests).
  std::function<void(Scene&)> sceneLoaded;

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  const Entry* FindEntry(const std::string& name) const;
  const Entry* FindEntry(int buildIndex) const;
  void Build(const Entry& entry);
  std::array<Scene*, 2> loaded_{};  // what loadedScenes() last answered

  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  const Entry* pending_ = nullptr;
  struct AsyncLoad {
    const Entry* entry;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<AsyncLoad> async_;
};

}  // namespace engine
