#include "engine/ui/CanvasGroup.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"

namespace engine {

namespace {

// The state below t: the groups above it first, then t's own (the last added first).
CanvasGroup::State Below(const Transform* t) {
  if (!t) return {};
  CanvasGroup::State s = Below(t->parent());
  const auto& components = t->gameObject().components();
  // The exact type is enough (the class is final) and far cheaper than a cast on every component
  // of every object above every button, each frame.
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    const Component& c = **it;
    if (typeid(c) == typeid(CanvasGroup) && !c.pendingDestroy())
      s = static_cast<const CanvasGroup&>(c).Apply(s);
  }
  return s;
}

}  // namespace

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
  if (!enabled()) return above;
  State base = ignoreParentGroups_ ? State{} : above;
  return {base.alpha * alpha_, base.interactable && interactable_,
          base.blocksRaycasts && blocksRaycasts_};
}

void CanvasGroup::setInteractable(bool i) {
  if (interactable_ == i) return;
  interactable_ = i;
  Process::NoteHierarchyChange();
}

void CanvasGroup::setIgnoreParentGroups(bool i) {
  if (ignoreParentGroups_ == i) return;
  ignoreParentGroups_ = i;
  Process::NoteHierarchyChange();
}

void CanvasGroup::OnEnable() {
  Process::NoteHierarchyChange();
}

void CanvasGroup::OnDisable() {
  Process::NoteHierarchyChange();
}

CanvasGroup::State CanvasGroup::Combined(const GameObject& obj) {
  return Below(&obj.transform());
}

}  // namespace engine
