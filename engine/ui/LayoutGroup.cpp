/*
 * Supplies the two steps that the layout groups share: collecting the children to lay out with the
 * size each wants, and writing a computed place back into a child's RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<LayoutGroup::Child> LayoutGroup::LayoutChildren(const Rect& ownRect) const {
  std::vector<Child> out;
  RectTransform::Placement parent;
  parent.rect = ownRect;
  for (Transform* t : transform().children()) {
    GameObject& g = t->gameObject();
    if (!g.activeSelf() || g.pendingDestroy()) continue;
    auto* rt = g.GetComponent<RectTransform>();
    if (!rt) continue;
    // Once Place has put both anchors on one point, this is simply the child's sizeDelta.
    Vector2 size = rt->PlaceIn(parent).rect.size();
    if (auto* le = g.GetComponent<LayoutElement>(); le && le->enabled()) {
      if (le->ignoreLayout()) continue;
      if (le->preferredWidth() >= 0) size.x = le->preferredWidth();
      if (le->preferredHeight() >= 0) size.y = le->preferredHeight();
    }
    out.push_back({rt, size});
  }
  return out;
}

void LayoutGroup::Place(RectTransform& child, const Rect& ownRect, Vector2 offset, Vector2 size) {
  (void)ownRect;
  Vector2 pivot = child.pivot();
  child.setAnchors({0, 1}, {0, 1});
  child.setSizeDelta(size);
  // Offsets run down from the top but UI y runs up, hence the minus. With size 100 x 40, a centred
  // pivot and offset (10, 20), the pivot lands at (60, -40).
  child.setAnchoredPosition({offset.x + pivot.x * size.x, -offset.y - (1 - pivot.y) * size.y});
}

}  // namespace engine
