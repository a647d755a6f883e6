/*
 * Computes where a UI rect lies from its anchors, pivot, offset and size, storing no results.
 * PlacementOf climbs to a root canvas or the top of the hierarchy, then PlaceIn is applied on the
 * way back down for each object with a RectTransform. Every rect query therefore repeats that walk
 * and sees the current values. SetSizeWithCurrentAnchors and setPosition work the same formulas
 * backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

// The whole screen when an object has no canvas above it.
RectTransform::Placement ScreenPlacement() {
  RectTransform::Placement p;
  Vector2 size = Process::Running() ? Process::Current().Get<Screen>().size()
                                    : Vector2{Screen::kReferenceWidth, Screen::kReferenceHeight};
  p.rect = {0, 0, size.x, size.y};
  return p;
}
}  // namespace

Rect RectTransform::Placement::ToScreen(const Rect& r) const {
  Vector2 a = ToScreen(r.min());
  Vector2 b = ToScreen(r.max());
  // A negative scale swaps the corners, so they are sorted again to keep width and height from
  // going negative.
  return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                      {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vector2 RectTransform::Placement::ToCanvas(Vector2 s) const {
  // A zero scale cannot be inverted; that axis gives 0.
  return {scale.x != 0 ? (s.x - offset.x) / scale.x : 0,
          scale.y != 0 ? (s.y - offset.y) / scale.y : 0};
}

RectTransform& RectTransform::Of(GameObject& obj) {
  if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
  return obj.AddComponent<RectTransform>();
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {0, 0};
  sizeDelta_ = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Transform* p = transform().parent();
  Rect parent = p ? PlacementOf(p->gameObject()).rect : ScreenPlacement().rect;
  // Inverse of the size in PlaceIn: a size of 300 in a parent 400 wide, with anchors 0 to 1, needs
  // a sizeDelta of -100.
  if (axis == 0)
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
  Placement out;
  const Rect& pr = parent.rect;
  Vector2 boxMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
  Vector2 boxMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
  Vector2 size = boxMax - boxMin + sizeDelta_;
  // The pivot is placed first and the rect hung around it. In a parent 400 wide starting at 0,
  // with centred anchors and pivot, anchored x 30 and width 100, the pivot is at 230 and the left
  // edge at 180.
  Vector2 pivotPoint = boxMin + Mul(boxMax - boxMin, pivot_) + anchoredPosition_;
  Vector2 min = pivotPoint - Mul(size, pivot_);
  out.rect = {min.x, min.y, size.x, size.y};
  // Own scale about the pivot point, inside the parent's mapping.
  Vector3 ls = transform().localScale();
  Vector2 s{ls.x, ls.y};
  out.scale = Mul(parent.scale, s);
  // Chosen so that the pivot point maps to the same screen point whatever s is: with pivot 100, s
  // 2 and an unscaled parent, the offset is -100 and 100 * 2 - 100 = 100.
  out.offset = parent.offset + Mul(Mul(pivotPoint, Vector2{1 - s.x, 1 - s.y}), parent.scale);
  return out;
}

RectTransform::Placement RectTransform::PlacementOf(const GameObject& obj) {
  // A root canvas ends the climb, so its own RectTransform and parents play no part.
  if (auto* canvas = obj.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return canvas->RootPlacement();
  const Transform* parent = obj.transform().parent();
  if (auto* rt = obj.GetComponent<RectTransform>()) {
    Placement p = parent ? PlacementOf(parent->gameObject()) : ScreenPlacement();
    return rt->PlaceIn(p);
  }
  // An object without a RectTransform passes its parent's placement through, so its localScale has
  // no effect here.
  return parent ? PlacementOf(parent->gameObject()) : ScreenPlacement();
}

RectTransform::Placement RectTransform::ComputePlacement() const {
  return PlacementOf(gameObject());
}

Rect RectTransform::canvasRect() const {
  return ComputePlacement().rect;
}

Rect RectTransform::screenRect() const {
  return ComputePlacement().screenRect();
}

Rect RectTransform::rect() const {
  Rect r = canvasRect();
  return {-pivot_.x * r.width, -pivot_.y * r.height, r.width, r.height};
}

Vector2 RectTransform::position() const {
  Rect r = canvasRect();
  return r.min() + Mul(r.size(), pivot_);
}

void RectTransform::setPosition(Vector2 canvasPoint) {
  // The anchored position shifts the pivot one for one in canvas units, so adding the difference
  // is enough whatever the anchors.
  anchoredPosition_ += canvasPoint - position();
}

}  // namespace engine
