#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
  if (!enabled()) return above;
  State base = ignoreParentGroups_ ? State{} : above;
  return {base.alpha * alpha_, base.interactable && interactable_,
          base.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::State CanvasGroup::Combined(const GameObject& obj) {
  std::vector<const CanvasGroup*> chain;
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) chain.push_back(g);
  State s;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = (*it)->Apply(s);
  return s;
}

}  // namespace engine
