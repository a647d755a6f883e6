#include "engine/scene/Scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Process.h"

namespace engine {

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
  ++scene_.buildDepth_;
}

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ == 0) scene_.RunDeferredAwakes();
}

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  DestroyAll();
}

GameObject& Scene::CreateGameObject(const std::string& name, Transform* parent) {
  auto obj = std::make_shared<GameObject>(name, this);
  GameObject& ref = *obj;
  objects_.push_back(std::move(obj));
  if (parent) ref.transform().SetParent(parent, false);
  return ref;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->pendingDestroy() && !o->transform().parent()) roots.push_back(o.get());
  return roots;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    std::string first = nameOrPath.substr(0, slash);
    std::string rest = nameOrPath.substr(slash + 1);
    for (GameObject* r : GetRootGameObjects()) {
      if (r->name() != first || !r->activeInHierarchy()) continue;
      if (Transform* t = r->transform().Find(rest)) {
        if (t->gameObject().activeInHierarchy()) return &t->gameObject();
      }
    }
    return nullptr;
  }
  for (auto& o : objects_)
    if (!o->pendingDestroy() && o->name() == nameOrPath && o->activeInHierarchy()) return o.get();
  return nullptr;
}

void Scene::RegisterBehaviour(Behaviour& b) {
  b.sceneOrder_ = nextOrder_++;
  const Entry e{std::static_pointer_cast<Behaviour>(b.shared_from_this()), &b, b.sceneOrder_};
  lists_[kAll].push_back(e);
}

namespace {
template <class List>
auto FindOrder(List& list, std::uint64_t order) {
  return std::lower_bound(list.begin(), list.end(), order,
                          [](const auto& r, std::uint64_t o) { return r.order < o; });
}
}  // namespace

void Scene::NoteRunState(Behaviour& b) {
  if (b.sceneOrder_ == 0) return;
  const bool runs = b.gameObject().scene() == this && b.runsFrameHooks();
  for (std::size_t k = 0; k < kPassCount; ++k) {
    const std::uint8_t hook = kPassHooks[k];
    if (!(b.hooks() & hook) || runs == ((b.listed_ & hook) != 0)) continue;
    std::vector<Runner>& list = running_[k];
    auto at = FindOrder(list, b.sceneOrder_);
    if (runs) {
      list.insert(at, Runner{&b, b.sceneOrder_});
      b.listed_ |= hook;
    } else {
      if (at != list.end() && at->behaviour == &b) list.erase(at);
      b.listed_ &= static_cast<std::uint8_t>(~hook);
    }
    ++runningVersion_[k];
  }
}

void Scene::Unlist(Behaviour& b) {
  for (std::size_t k = 0; k < kPassCount; ++k) {
    const std::uint8_t hook = kPassHooks[k];
    if (!(b.listed_ & hook)) continue;
    std::vector<Runner>& list = running_[k];
    auto at = FindOrder(list, b.sceneOrder_);
    if (at != list.end() && at->behaviour == &b) list.erase(at);
    b.listed_ &= static_cast<std::uint8_t>(~hook);
    ++runningVersion_[k];
  }
}

void Scene::NoteRoutineStarted(Behaviour& b) {
  if (b.sceneOrder_ == 0) return;
  // Kept in creation order, so that routines resume in the order of the whole list.
  std::vector<Entry>& entries = lists_[kRoutines];
  if (b.inRoutineList_) {
    auto at = FindOrder(entries, b.sceneOrder_);
    if (at != entries.end() && at->raw == &b && !at->weak.expired()) at->due = b.routines_.due();
    return;
  }
  auto at = std::upper_bound(entries.begin(), entries.end(), b.sceneOrder_,
                             [](std::uint64_t order, const Entry& e) { return order < e.order; });
  entries.insert(at, Entry{std::static_pointer_cast<Behaviour>(b.shared_from_this()), &b,
                           b.sceneOrder_, b.routines_.due()});
  b.inRoutineList_ = true;
  ++routineListVersion_;
}

void Scene::DropFinishedRoutineEntries() {
  routineEntriesDone_ = false;
  std::erase_if(lists_[kRoutines], [this](const Entry& e) {
    if (e.weak.expired()) return true;
    if (e.raw->gameObject().scene() != this) return true;  // listed by the scene it moved to
    if (!e.raw->routines_.empty()) return false;
    e.raw->inRoutineList_ = false;
    return true;
  });
  ++routineListVersion_;
}

void Scene::DeferAwake(Behaviour& b) {
  deferredAwake_.push_back(
      std::weak_ptr<Behaviour>(std::static_pointer_cast<Behaviour>(b.shared_from_this())));
}

void Scene::QueueStart(Behaviour& b) {
  pendingStart_.push_back(
      StartEntry{std::static_pointer_cast<Behaviour>(b.shared_from_this()), &b});
}

void Scene::RunDeferredAwakes() {
  // Awake in creation order, then OnEnable, object by object (behaviours added while waking join
  // the end of the list).
  for (size_t i = 0; i < deferredAwake_.size(); ++i) {
    auto b = deferredAwake_[i].lock();
    if (!b || b->pendingDestroy()) continue;
    if (b->gameObject().activeInHierarchy()) b->OnActiveChanged(true);
  }
  deferredAwake_.clear();
}

template <class Want, class Fn>
void Scene::ForEachBehaviour(List list, Want wanted, Fn fn) {
  std::vector<Entry>& entries = lists_[list];
  if (passDepth_ == 0) {
    if (movedDuringPass_) {
      movedDuringPass_ = false;
      for (auto& l : lists_)
        std::erase_if(l, [this](const Entry& e) {
          return e.weak.expired() || e.raw->gameObject().scene() != this;
        });
    }
    std::erase_if(entries, [](const Entry& e) { return e.weak.expired(); });
  }
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(passDepth_);
  // By index: the list may grow (and move in memory) while a behaviour runs.
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
    // Alive while not expired; held (so that it stays alive) only for the call.
    if (entries[i].weak.expired() || !wanted(*entries[i].raw)) continue;
    auto b = entries[i].weak.lock();
    if (b && b->gameObject().scene() == this) fn(*b);
  }
}

void Scene::RunStarts() {
  bool done = false;  // something to take off the list
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    if (pendingStart_[i].weak.expired()) {
      done = true;
      continue;
    }
    Behaviour& b = *pendingStart_[i].raw;  // the list may grow during Start
    if (b.started_) done = true;
    if (b.started_ || b.pendingDestroy() || !b.isActiveAndEnabled()) continue;
    b.started_ = true;
    done = true;
    NoteRunState(b);
    b.Start();
  }
  if (done)
    std::erase_if(pendingStart_,
                  [](const StartEntry& e) { return e.weak.expired() || e.raw->started_; });
}

void Scene::PrefetchAhead(const std::vector<Runner>& list, std::size_t next) {
  // Three calls ahead the behaviour, two ahead (its behaviour asked for a call ago) its transform.
  // A behaviour's first 192 bytes: the engine's fields and the first of its class's own.
  if (next + 2 < list.size()) Prefetch(list[next + 2].behaviour, 192);
  if (next + 1 < list.size()) PrefetchObject(list[next + 1].behaviour->transform_);
}

template <class Fn>
void Scene::RunPass(Pass pass, Fn fn) {
  std::vector<Runner>& list = running_[pass];
  const std::uint64_t limit = nextOrder_;
  std::uint64_t version = runningVersion_[pass];
  std::uint64_t last = 0;
  for (std::size_t i = 0;;) {
    if (version != runningVersion_[pass]) {  // the list changed: find our place again
      version = runningVersion_[pass];
      i = static_cast<std::size_t>(
          std::upper_bound(list.begin(), list.end(), last,
                           [](std::uint64_t order, const Runner& r) { return order < r.order; }) -
          list.begin());
    }
    if (i >= list.size()) break;
    const Runner r = list[i++];
    if (r.order >= limit) break;
    last = r.order;
    PrefetchAhead(list, i);
    fn(*r.behaviour);
  }
}

void Scene::RunFixedUpdate() {
  RunPass(kFixedPass, [](Behaviour& b) { b.FixedUpdate(); });
}

void Scene::RunUpdate() {
  RunPass(kUpdatePass, [](Behaviour& b) { b.Update(); });
}

void Scene::RunLateUpdate() {
  RunPass(kLatePass, [](Behaviour& b) { b.LateUpdate(); });
}

void Scene::RunRoutines() {
  // Only the behaviours listed with a routine, in creation order, as a pass over every behaviour
  // would meet them: those created during the pass wait for the next one, and one that starts its
  // first routine during the pass runs it in this pass when it comes later in the order.
  std::vector<Entry>& entries = lists_[kRoutines];
  if (passDepth_ == 0) {
    if (movedDuringPass_) {
      movedDuringPass_ = false;
      for (auto& l : lists_)
        std::erase_if(l, [this](const Entry& e) {
          return e.weak.expired() || e.raw->gameObject().scene() != this;
        });
    }
    if (routineEntriesDone_) DropFinishedRoutineEntries();
  }
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(passDepth_);
  const std::uint64_t limit = nextOrder_;
  std::uint64_t version = routineListVersion_;
  std::uint64_t last = 0;
  double now = RoutineRunner::GameTime();
  for (std::size_t i = 0;;) {
    if (version != routineListVersion_) {  // a routine listed another behaviour: find our place
      version = routineListVersion_;
      i = static_cast<std::size_t>(
          std::upper_bound(entries.begin(), entries.end(), last,
                           [](std::uint64_t order, const Entry& e) { return order < e.order; }) -
          entries.begin());
    }
    if (i >= entries.size() || entries[i].order >= limit) break;
    const std::size_t at = i++;
    const Entry& e = entries[at];
    last = e.order;
    // Before its due time no routine of the behaviour can resume and it still has one: a tick
    // would do nothing (a behaviour that went or moved meanwhile is dropped once it is due).
    if (now < e.due) continue;
    // Objects are released only between frames: while not expired, the address is the behaviour.
    if (e.weak.expired()) {
      routineEntriesDone_ = true;
      continue;
    }
    Behaviour& b = *e.raw;
    if (b.routines_.empty() || b.gameObject().scene() != this) {
      routineEntriesDone_ = true;
      continue;
    }
    if (b.pendingDestroy() || !b.gameObject().activeInHierarchy()) continue;
    b.routines_.Tick();
    if (b.routines_.empty()) routineEntriesDone_ = true;
    KeepDue(at, b);
    now = RoutineRunner::GameTime();  // read again after game code ran
  }
}

void Scene::KeepDue(std::size_t at, Behaviour& b) {
  std::vector<Entry>& entries = lists_[kRoutines];
  if (at >= entries.size() || entries[at].raw != &b || entries[at].order != b.sceneOrder_) {
    auto found = FindOrder(entries, b.sceneOrder_);  // the list changed during the tick
    if (found == entries.end() || found->raw != &b) return;
    at = static_cast<std::size_t>(found - entries.begin());
  }
  entries[at].due = b.routines_.due();
}

void Scene::BroadcastApplicationPause(bool paused) {
  ForEachBehaviour([paused](Behaviour& b) {
    if (b.isActiveAndEnabled()) b.OnApplicationPause(paused);
  });
}

void Scene::BroadcastApplicationQuit() {
  ForEachBehaviour([](Behaviour& b) {
    if (!b.pendingDestroy()) b.OnApplicationQuit();
  });
}

void Scene::CollectSubtree(GameObject& obj, std::vector<GameObject*>& out) {
  out.push_back(&obj);
  for (Transform* c : obj.transform().children()) CollectSubtree(c->gameObject(), out);
}

void Scene::MarkForDestroy(GameObject& obj) {
  if (obj.pendingDestroy()) return;
  Process::NoteDestroyMarked();
  std::vector<GameObject*> subtree;
  CollectSubtree(obj, subtree);
  for (GameObject* g : subtree) {
    g->MarkPendingDestroy();
    for (auto& c : g->components_) {
      c->MarkPendingDestroy();
      if (c->isBehaviour()) static_cast<Behaviour&>(*c).LeaveRunLists();
    }
  }
  pendingDestroyObjects_.push_back(std::static_pointer_cast<GameObject>(obj.shared_from_this()));
}

void Scene::MarkForDestroy(Component& component) {
  if (component.pendingDestroy()) return;
  Process::NoteDestroyMarked();
  component.MarkPendingDestroy();
  if (component.isBehaviour()) static_cast<Behaviour&>(component).LeaveRunLists();
  pendingDestroyComponents_.push_back(
      std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Scene::DestroyComponentNow(Component& c) {
  c.OnComponentDestroyed();
  c.MarkDestroyed();
}

void Scene::DestroyNow(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  // Hooks first, while the whole subtree is still in place.
  for (GameObject* g : subtree) {
    auto comps = g->components_;
    for (auto& c : comps)
      if (!c->destroyed()) DestroyComponentNow(*c);
  }
  root.transform().DetachFromParent();
  for (GameObject* g : subtree) {
    g->MarkDestroyed();
    // A child of another scene's list stays there: that scene looks for it at its next release.
    if (g->scene_ && g->scene_ != this) g->scene_->strayDestroyed_ = true;
  }
  // The destroyed objects of the list are the subtree's, told by address without reading every
  // object of the scene (unless a stray destroyed one may be among them).
  std::sort(subtree.begin(), subtree.end());
  const bool lookAtAll = std::exchange(strayDestroyed_, false);
  auto destroyed = [&](const GameObject* o) {
    if (lookAtAll) return o->destroyed();
    return o >= subtree.front() && o <= subtree.back() &&
           std::binary_search(subtree.begin(), subtree.end(), o);
  };
  // Keep the objects alive until they are out of the list, then let them go.
  std::vector<std::shared_ptr<GameObject>> released;
  std::erase_if(objects_, [&](std::shared_ptr<GameObject>& o) {
    if (!destroyed(o.get())) return false;
    released.push_back(o);
    return true;
  });
  for (auto& g : released) {
    g->transform_->ClearParentLink();
    g->transform_->children_.clear();
  }
}

bool Scene::FlushDestroyed() {
  bool any = false;
  // A hook may destroy more objects; keep going until nothing is pending.
  for (int round = 0; round < 64; ++round) {
    if (pendingDestroyObjects_.empty() && pendingDestroyComponents_.empty()) break;
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& w : components) {
      auto c = w.lock();
      if (!c || c->destroyed()) continue;
      GameObject& owner = c->gameObject();
      if (owner.pendingDestroy()) continue;  // goes with its object
      DestroyComponentNow(*c);
      std::erase_if(owner.components_, [&](const std::shared_ptr<Component>& x) { return x == c; });
      any = true;
    }
    for (auto& w : objects) {
      auto o = w.lock();
      if (!o || o->destroyed() || o->scene_ != this) continue;
      DestroyNow(*o);
      any = true;
    }
  }
  return any;
}

void Scene::DestroyAll() {
  for (GameObject* r : GetRootGameObjects()) MarkForDestroy(*r);
  for (auto& o : objects_) MarkForDestroy(*o);
  FlushDestroyed();
  for (std::size_t k = 0; k < kPassCount; ++k) {
    for (const Runner& r : running_[k]) r.behaviour->listed_ = 0;
    running_[k].clear();
    ++runningVersion_[k];
  }
  objects_.clear();
  for (const Entry& e : lists_[kRoutines])
    if (!e.weak.expired()) e.raw->inRoutineList_ = false;
  for (auto& l : lists_) l.clear();
  ++routineListVersion_;
  pendingStart_.clear();
  deferredAwake_.clear();
}

void Scene::MoveRootTo(GameObject& root, Scene& target) {
  if (&target == this) return;
  if (root.transform().parent()) root.transform().SetParent(nullptr, true);
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  auto inSubtree = [&](const GameObject* g) {
    return std::find(subtree.begin(), subtree.end(), g) != subtree.end();
  };
  std::erase_if(objects_, [&](std::shared_ptr<GameObject>& o) {
    if (!inSubtree(o.get())) return false;
    target.objects_.push_back(o);
    o->scene_ = &target;
    return true;
  });
  auto moveList = [&](std::vector<std::weak_ptr<Behaviour>>& from,
                      std::vector<std::weak_ptr<Behaviour>>& to, bool keepHere = false) {
    std::erase_if(from, [&](std::weak_ptr<Behaviour>& w) {
      auto b = w.lock();
      if (!b || !inSubtree(&b->gameObject())) return false;
      to.push_back(w);
      return !keepHere;
    });
  };
  // During a behaviour pass the entries stay (passes skip them) and go at the next pass. The
  // moved behaviours join the end of the target's creation order, in their order here.
  for (std::size_t l = 0; l < kListCount; ++l)
    std::erase_if(lists_[l], [&](const Entry& e) {
      if (e.weak.expired() || !inSubtree(&e.raw->gameObject())) return false;
      if (l == kAll) {
        Unlist(*e.raw);
        e.raw->sceneOrder_ = target.nextOrder_++;
        target.NoteRunState(*e.raw);
      }
      Entry moved = e;
      moved.order = e.raw->sceneOrder_;
      target.lists_[l].push_back(moved);
      return passDepth_ == 0;
    });
  ++routineListVersion_;
  ++target.routineListVersion_;
  movedDuringPass_ = movedDuringPass_ || passDepth_ > 0;
  std::erase_if(pendingStart_, [&](const StartEntry& e) {
    if (e.weak.expired() || !inSubtree(&e.raw->gameObject())) return false;
    target.pendingStart_.push_back(e);
    return true;
  });
  moveList(deferredAwake_, target.deferredAwake_);
}

}  // namespace engine
