/*
 * Moves a content rect within a viewport in response to drags, the wheel and inertia. Input
 * handlers turn pointer data into canvas-unit deltas for MoveContent, which limits them through
 * ClampOffset before shifting the anchored position. LateUpdate runs the glide, clamps idle
 * content again and reports position changes, so the position setters raise no event themselves.
 * OnDrag does nothing until OnBeginDrag has set the flag and the starting pointer.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::setContent(RectTransform* c) {
  content_ = c ? c->handle<RectTransform>() : Handle<RectTransform>();
}

void ScrollRect::setViewport(RectTransform* v) {
  viewport_ = v ? v->handle<RectTransform>() : Handle<RectTransform>();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& view, Rect& content) const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return false;
  view = v->canvasRect();
  content = c->canvasRect();
  return true;
}

// Pointer movement is divided by this to get canvas units: at scale 2, a 30 pixel drag moves the
// content 15 units. A missing parent or a scale that is not positive gives 1, which keeps the
// divisor positive.
float ScrollRect::CanvasScale() const {
  RectTransform* c = content_.get();
  if (!c || !c->transform().parent()) return 1;
  float s = RectTransform::PlacementOf(c->transform().parent()->gameObject()).scale.x;
  return s > 0 ? s : 1;
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
  Rect view, content;
  if (movement_ == MovementType::Unrestricted || !Bounds(view, content)) return delta;
  RectTransform* c = content_.get();
  Vector2 pivot = c->pivot();
  // Returns the permitted shift, not a position. With a view from 0 to 100 and content 300 wide at
  // -50, a delta of 80 would put the low edge at 30; the clamp to [-200, 0] gives 0, so 50 is
  // returned. Content that fits ignores the delta and is placed by its pivot: 0 at the low edge, 1
  // at the high edge.
  auto clampAxis = [](float cMin, float cSize, float vMin, float vSize, float p, float d) {
    float nextMin = cMin + d;
    if (cSize <= vSize) return vMin + (vSize - cSize) * p - cMin;  // small content sits still
    return std::clamp(nextMin, vMin + vSize - cSize, vMin) - cMin;
  };
  Vector2 out;
  out.x = clampAxis(content.x, content.width, view.x, view.width, pivot.x, delta.x);
  out.y = clampAxis(content.y, content.height, view.y, view.height, pivot.y, delta.y);
  // The clamp can produce a correction even for a zero delta, so disabled axes are zeroed again
  // here.
  if (!horizontal_) out.x = 0;
  if (!vertical_) out.y = 0;
  return out;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content_.get();
  if (!c) return;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  Vector2 d = ClampOffset(delta);
  if (d == Vector2::zero()) return;
  c->setAnchoredPosition(c->anchoredPosition() + d);
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect view, content;
  if (!Bounds(view, content)) return {0, 0};
  // Content 300 wide at -50 in a 100 wide view starting at 0 gives 50 / 200 = 0.25. The fallback
  // covers content that fits, where the divisor would be zero or negative.
  auto axis = [](float cMin, float cSize, float vMin, float vSize, float fallback) {
    if (cSize <= vSize) return fallback;
    return std::clamp((vMin - cMin) / (cSize - vSize), 0.0f, 1.0f);
  };
  return {axis(content.x, content.width, view.x, view.width, 0),
          axis(content.y, content.height, view.y, view.height, 1)};
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
  Rect view, content;
  if (!Bounds(view, content)) return;
  Vector2 delta;
  if (content.width > view.width)
    delta.x = (view.x - std::clamp(p.x, 0.0f, 1.0f) * (content.width - view.width)) - content.x;
  if (content.height > view.height)
    delta.y = (view.y - std::clamp(p.y, 0.0f, 1.0f) * (content.height - view.height)) - content.y;
  RectTransform* c = content_.get();
  c->setAnchoredPosition(c->anchoredPosition() + delta);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
  setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
  setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  dragging_ = true;
  velocity_ = Vector2::zero();
  // Start from the press, so that the distance before the drag threshold is not lost.
  lastPointer_ = data.pressPosition;
  if (RectTransform* c = content_.get()) prevContentPos_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_) return;
  Vector2 delta = (data.position - lastPointer_) / CanvasScale();
  lastPointer_ = data.position;
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  Vector2 wheel = data.delta;
  // A vertical wheel scrolls a horizontal-only view sideways. Wheel up shows what is above,
  // so the content moves down.
  if (!vertical_ && horizontal_ && wheel.x == 0) wheel.x = -wheel.y;
  velocity_ = Vector2::zero();
  MoveContent(Vector2{-wheel.x, -wheel.y} * scrollSensitivity_);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c || !Process::Running()) return;
  float dt = Process::Current().clock().unscaledDeltaTime();
  if (dragging_) {
    // Measured from how far the content really moved, so a drag held against the bounds leaves no
    // speed to glide with.
    if (dt > 0) velocity_ = (c->anchoredPosition() - prevContentPos_) / dt;
  } else if (inertia_ && velocity_.sqrMagnitude() > 1.0f && dt > 0) {
    Vector2 before = c->anchoredPosition();
    MoveContent(velocity_ * dt);
    // Raising the rate to the power dt makes the decay independent of frame rate: at 0.135, a
    // speed of 1000 is 135 after one second.
    velocity_ = velocity_ * std::pow(deceleration_, dt);
    Vector2 moved = c->anchoredPosition() - before;
    if (std::fabs(moved.x) < 1e-4f) velocity_.x = 0;  // stopped by the bounds
    if (std::fabs(moved.y) < 1e-4f) velocity_.y = 0;
  } else {
    velocity_ = Vector2::zero();
    MoveContent(Vector2::zero());  // keep inside the bounds when the content changed size
  }
  prevContentPos_ = c->anchoredPosition();
  Vector2 n = normalizedPosition();
  if (!(n == lastNormalized_)) {
    // A computed position is not negative, so the initial -1 marks the first pass, which stores
    // the position without an event.
    bool first = lastNormalized_.x < 0;
    lastNormalized_ = n;
    if (!first) onValueChanged.Invoke(n);
  }
}

}  // namespace engine
