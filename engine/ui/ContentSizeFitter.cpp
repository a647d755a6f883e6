/*
 * Turns the size that an enabled layout group, or else a text, asks for into a size delta, leaving
 * unconstrained axes alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::Fit(const Rect& parentRect) {
  if (horizontal_ == FitMode::Unconstrained && vertical_ == FitMode::Unconstrained) return;
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  RectTransform::Placement parent;
  parent.rect = parentRect;
  Rect current = rt->PlaceIn(parent).rect;
  // Kept when there is neither layout nor text, so the object holds its present size.
  Vector2 wanted = current.size();
  if (auto* layout = gameObject().GetComponent<LayoutGroup>(); layout && layout->enabled()) {
    wanted = layout->PreferredSize(current);
  } else if (auto* text = gameObject().GetComponent<Text>()) {
    wanted = {text->preferredWidth(), text->preferredHeight()};
  }
  // The delta is what remains after the anchors' share of the parent: wanting 300 in a parent 400
  // wide, anchors 0 to 1 give -100, while equal anchors give 300.
  Vector2 delta = rt->sizeDelta();
  if (horizontal_ != FitMode::Unconstrained)
    delta.x = wanted.x - parentRect.width * (rt->anchorMax().x - rt->anchorMin().x);
  if (vertical_ != FitMode::Unconstrained)
    delta.y = wanted.y - parentRect.height * (rt->anchorMax().y - rt->anchorMin().y);
  rt->setSizeDelta(delta);
}

}  // namespace engine
