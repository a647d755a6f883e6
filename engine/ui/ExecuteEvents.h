#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

// Finds and calls event handlers (the interfaces of EventInterfaces.h) on objects. A handler counts
// when its component is alive and, for a behaviour, enabled on an active object.
class ExecuteEvents {
 public:
  template <class I>
  static bool CanHandle(GameObject& obj) {
    return !Handlers<I>(obj).empty();
  }

  // The nearest object from `start` up the hierarchy with a handler of I, or null.
  template <class I>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* g = start; g;
         g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
      if (CanHandle<I>(*g)) return g;
    return nullptr;
  }

  // Calls fn(handler) on every handler of I on obj; false when it has none.
  template <class I, class F>
  static bool Execute(GameObject* obj, F&& fn) {
    if (!obj) return false;
    auto handlers = Handlers<I>(*obj);
    for (auto& [owner, handler] : handlers) {
      if (owner->pendingDestroy()) continue;
      fn(*handler);
    }
    return !handlers.empty();
  }

  // Execute on the nearest handler up the hierarchy; returns the object that handled it, or null.
  template <class I, class F>
  static GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
    GameObject* target = GetEventHandler<I>(start);
    if (target) Execute<I>(target, std::forward<F>(fn));
    return target;
  }

 private:
  static bool Live(const Component& c) {
    if (c.pendingDestroy()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
    return c.gameObject().activeInHierarchy();
  }
  // Owning copies keep the components alive while they are called.
  template <class I>
  static std::vector<std::pair<std::shared_ptr<Component>, I*>> Handlers(GameObject& obj) {
    std::vector<std::pair<std::shared_ptr<Component>, I*>> out;
    for (const auto& c : obj.components())
      if (auto* h = dynamic_cast<I*>(c.get()); h && Live(*c)) out.emplace_back(c, h);
    return out;
  }
};

}  // namespace engine
