#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The state below t: the groups above it first, then t's own (the last added first).
CanvasGroup::State Below(const Transform* t) {
  if (!t) return {};
  CanvasGroup::State s = Below(t->parent());
  const auto& components = t->gameObject().components();
  for (auto it = components.rbegin(); it != components.rend(); ++it)
    if (!(*it)->pendingDestroy())
      if (auto* g = dynamic_cast<const CanvasGroup*>(it->get())) s = g->Apply(s);
  return s;
}

}  // namespace

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
  if (!enabled()) return above;
  State base = ignoreParentGroups_ ? State{} : above;
  return {base.alpha * alpha_, base.interactable && interactable_,
          base.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::State CanvasGroup::Combined(const GameObject& obj) {
  return Below(&obj.transform());
}

}  // namespace engine
