#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Behaviour;

// The objects of one loaded scene, in creation order. The scene owns them; a destroyed object is
// released at the end of the frame.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  GameObject& CreateGameObject(const std::string& name, Transform* parent = nullptr);
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  GameObject* Find(const std::string& nameOrPath) const;

  // Frame hooks, run by the frame loop in creation order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunRoutines();
  void RunLateUpdate();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  // While a scene or a template is being built, Awake and OnEnable wait until the whole build is
  // done, so that a behaviour wakes with every object and component of the build in place.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };
  bool building() const { return buildDepth_ > 0; }

  // Object bookkeeping used by GameObject and Behaviour.
  void MarkForDestroy(GameObject& obj);
  void MarkForDestroy(Component& component);
  void RegisterBehaviour(Behaviour& b);
  // A behaviour of this scene started a routine (the routine pass looks only at behaviours with a
  // running one, and at each when its routines may resume).
  void NoteRoutineStarted(Behaviour& b);
  // A behaviour's started, enabled, active or destroy state changed: it joins or leaves the lists
  // its frame passes run.
  void NoteRunState(Behaviour& b);
  // Takes a behaviour out of every pass list (it is being destroyed or leaves the scene).
  void Unlist(Behaviour& b);
  void DeferAwake(Behaviour& b);
  void QueueStart(Behaviour& b);
  // Releases everything marked for destruction. Returns true when anything was released.
  bool FlushDestroyed();
  // Destroys every object now (scene unload).
  void DestroyAll();
  // Moves a root object and its subtree into `target` (used for objects kept across loads).
  void MoveRootTo(GameObject& root, Scene& target);

 private:
  void CollectSubtree(GameObject& obj, std::vector<GameObject*>& out);
  void DestroyNow(GameObject& obj);
  void DestroyComponentNow(Component& c);
  void RunDeferredAwakes();
  // One behaviour of a pass list: held weakly, with its address for a cheap look while it lives,
  // and its place in the scene's creation order.
  struct Entry {
    std::weak_ptr<Behaviour> weak;
    Behaviour* raw = nullptr;
    std::uint64_t order = 0;
    // In the routine list: its runner's due() as last seen (at its start or tick), so that the
    // routine pass leaves a behaviour untouched while none of its routines can resume.
    double due = 0;
  };
  // Every behaviour, and the behaviours that started a routine (kept while they have one); both in
  // creation order.
  enum List { kAll, kRoutines, kListCount };
  void DropFinishedRoutineEntries();
  // Copies b's due time into its routine entry, at or (when the list changed) found again.
  void KeepDue(std::size_t at, Behaviour& b);
  // Calls fn on every live behaviour of the list that was there when the pass began and that
  // `wanted` (a cheap look, before the behaviour is held for the call) accepts, in creation order.
  // Behaviours added during the pass wait for the next one; one moved to another scene during the
  // pass is left to that scene.
  template <class Want, class Fn>
  void ForEachBehaviour(List list, Want wanted, Fn fn);
  // The behaviours that run a per-frame hook now (started, enabled, active, not being destroyed),
  // for each of FixedUpdate, Update and LateUpdate, those whose class overrides it, in creation
  // order. Kept up to date as their state changes, so that a pass only calls.
  enum Pass { kFixedPass, kUpdatePass, kLatePass, kPassCount };
  static constexpr std::array<std::uint8_t, kPassCount> kPassHooks = {
      Behaviour::kFixedUpdateHook, Behaviour::kUpdateHook, Behaviour::kLateUpdateHook};
  struct Runner {
    Behaviour* behaviour;
    std::uint64_t order;
  };
  // Calls fn on each listed behaviour, in creation order: one that joins the list during the pass
  // is called when it comes later in the order than the one running, unless it is newer than the
  // pass; one that leaves it is not called any more.
  template <class Fn>
  void RunPass(Pass pass, Fn fn);
  static void PrefetchAhead(const std::vector<Runner>& list, std::size_t next);
  template <class Fn>
  void ForEachBehaviour(Fn fn) {
    ForEachBehaviour(
        kAll, [](const Behaviour&) { return true; }, fn);
  }

  std::string name_;
  int buildIndex_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::array<std::vector<Entry>, kListCount> lists_;
  std::uint64_t nextOrder_ = 1;  // creation order of the next behaviour registered or moved in
  std::uint64_t routineListVersion_ = 0;  // changes whenever lists_[kRoutines] changes
  bool routineEntriesDone_ = false;  // the routine pass met an entry to drop (gone, moved, done)
  std::array<std::vector<Runner>, kPassCount> running_;
  std::array<std::uint64_t, kPassCount> runningVersion_{};  // changes whenever running_ changes
  int passDepth_ = 0;  // behaviour passes under way (entries are only dropped outside them)
  bool movedDuringPass_ = false;  // lists_ hold entries of objects moved to another scene
  struct StartEntry {
    std::weak_ptr<Behaviour> weak;
    Behaviour* raw = nullptr;  // its address, read while it lives
  };
  std::vector<StartEntry> pendingStart_;  // in order of Awake
  std::vector<std::weak_ptr<GameObject>> pendingDestroyObjects_;
  std::vector<std::weak_ptr<Component>> pendingDestroyComponents_;
  std::vector<std::weak_ptr<Behaviour>> deferredAwake_;
  int buildDepth_ = 0;
  // An object of this list was destroyed with another scene's subtree: the next release looks at
  // every object's flag.
  bool strayDestroyed_ = false;
};

}  // namespace engine
