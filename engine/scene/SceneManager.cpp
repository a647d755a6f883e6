/*
 * Keeps the registry of scene builders and swaps the active scene on request. Loads by name or
 * index only note a registry entry, in pending_ or in the async_ queue; EndOfFrame later picks one
 * and Build replaces the active scene. Both hold raw pointers into entries_, so the registry must
 * stay unchanged while a load is waiting. The persistent scene is made with the manager and sits
 * beside the active one, so objects moved there outlive each swap.
 */
#include "engine/scene/SceneManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int kAsyncFrames = 3;  // frames an asynchronous load reports progress before it is ready
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() {
  UnloadAll();
}

void SceneManager::Register(const std::string& name, int buildIndex, SceneBuilder builder) {
  // Names stay unique because an earlier entry of the same name is dropped first. Build indices
  // are not checked, so with duplicates FindEntry answers the one registered earliest.
  std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
  entries_.push_back({name, buildIndex, std::move(builder)});
}

void SceneManager::Unregister(const std::string& name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

bool SceneManager::HasScene(const std::string& name) const {
  return FindEntry(name) != nullptr;
}

std::optional<int> SceneManager::BuildIndexOf(const std::string& name) const {
  const Entry* e = FindEntry(name);
  return e ? std::optional<int>(e->buildIndex) : std::nullopt;
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) const {
  for (auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
  for (auto& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

void SceneManager::LoadScene(const std::string& name) {
  const Entry* e = FindEntry(name);
  if (!e) {
    spdlog::error("scene '{}' is not registered; load ignored", name);
    return;
  }
  // A later request in the same frame replaces this one, while a request for an unknown scene
  // returns above and leaves an earlier pending load in place.
  pending_ = e;
}

void SceneManager::LoadScene(int buildIndex) {
  const Entry* e = FindEntry(buildIndex);
  if (!e) {
    spdlog::error("no scene has build index {}; load ignored", buildIndex);
    return;
  }
  pending_ = e;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  const Entry* e = FindEntry(name);
  if (!e) {
    spdlog::error("scene '{}' is not registered; asynchronous load ignored", name);
    // The caller still gets an operation it can read, but it was never queued, so it stays at
    // progress 0 and never becomes done.
    return op;
  }
  op->framesLeft_ = kAsyncFrames;
  async_.push_back({e, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  const Entry* e = FindEntry(buildIndex);
  if (!e) {
    spdlog::error("no scene has build index {}; asynchronous load ignored", buildIndex);
    return std::make_shared<AsyncOperation>();
  }
  return LoadSceneAsync(e->name);
}

void SceneManager::LoadSceneNow(const std::string& name) {
  const Entry* e = FindEntry(name);
  if (!e) {
    spdlog::error("scene '{}' is not registered", name);
    return;
  }
  Build(*e);
}

Scene& SceneManager::activeScene() {
  // Asking for the active scene creates an empty one when there is none, so hasActiveScene() is
  // true afterwards.
  if (!active_) active_ = std::make_unique<Scene>("Untitled", -1);
  return *active_;
}

void SceneManager::DontDestroyOnLoad(GameObject& obj) {
  Scene* from = obj.scene();
  if (!from || from == persistent_.get()) return;
  // The whole hierarchy moves, not just the object passed in: marking a child carries its root and
  // everything under it along.
  GameObject* root = &obj.transform().root()->gameObject();
  from->MoveRootTo(*root, *persistent_);
}

std::span<Scene* const> SceneManager::loadedScenes() {
  std::size_t count = 0;
  // The span points into the member array loaded_, which each call overwrites. It holds one or two
  // scenes, depending on whether one is active.
  if (active_) loaded_[count++] = active_.get();
  loaded_[count++] = persistent_.get();
  return {loaded_.data(), count};
}

void SceneManager::Build(const Entry& entry) {
  if (active_) {
    active_->DestroyAll();
    active_.reset();
  }
  // active_ is set before the builder runs, so activeScene() called from inside the builder
  // answers the new scene. The inner block closes the BuildScope before sceneLoaded is told.
  active_ = std::make_unique<Scene>(entry.name, entry.buildIndex);
  {
    Scene::BuildScope scope(*active_);
    entry.builder(*active_);
  }
  spdlog::debug("scene '{}' loaded", entry.name);
  if (sceneLoaded) sceneLoaded(*active_);
}

void SceneManager::TickAsync() {
  for (auto& load : async_) {
    auto& op = *load.op;
    if (op.framesLeft_ > 0) --op.framesLeft_;
    // With three frames to wait, progress reads 0.3, 0.6 and then 0.9, and stays there until
    // EndOfFrame builds the scene and sets it to 1.
    op.progress_ = 0.9f * (1.0f - static_cast<float>(op.framesLeft_) / kAsyncFrames);
  }
}

bool SceneManager::EndOfFrame() {
  for (Scene* s : loadedScenes()) s->FlushDestroyed();
  const Entry* next = pending_;
  // Cleared before Build, so that a load asked by the builder or by sceneLoaded is kept for the
  // next end of frame.
  pending_ = nullptr;
  std::shared_ptr<AsyncOperation> finished;
  // A direct load goes first, and asynchronous ones stay queued for a later frame. At most one
  // scene is built per call, taking the earliest queued load that is ready and allowed to
  // activate.
  if (!next) {
    for (auto it = async_.begin(); it != async_.end(); ++it) {
      if (it->op->framesLeft_ == 0 && it->op->allowSceneActivation) {
        next = it->entry;
        finished = it->op;
        async_.erase(it);
        break;
      }
    }
  }
  if (!next) return false;
  Build(*next);
  if (finished) {
    finished->progress_ = 1.0f;
    finished->done_ = true;
    if (finished->completed) finished->completed();
  }
  return true;
}

void SceneManager::UnloadAll() {
  async_.clear();
  pending_ = nullptr;
  if (active_) {
    active_->DestroyAll();
    active_.reset();
  }
  if (persistent_) persistent_->DestroyAll();
}

}  // namespace engine
