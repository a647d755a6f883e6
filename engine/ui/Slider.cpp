/*
 * Maps a value in a range to anchors, and pointer positions back to a value. Presses and drags go
 * through SetFromPointer and setNormalizedValue to Set, which clamps, stores, updates the anchors
 * and then notifies. The range setters pass the current value through Set again, so narrowing the
 * range can raise onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::setMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::setMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  // Set returns early when the value is unchanged, yet its place may differ: 5 in 0 to 10 sits at
  // 0.5, but at 0.25 once the maximum is 20.
  UpdateVisuals();
}
void Slider::setWholeNumbers(bool w) {
  whole_ = w;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::setDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::setFillRect(RectTransform* r) {
  fill_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
  UpdateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
  handle_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // std::clamp needs ordered limits, and min_ may exceed max_.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  // NaN would pass through the clamp and compare unequal to the stored value, so it is dropped
  // first.
  if (std::isnan(v)) return;
  float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // Also works for a swapped range: 7.5 with min 10 and max 0 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
  setValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  auto along = [a](Vector2 v, float x) {
    (a == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* f = fill_.get()) {
    Vector2 lo = f->anchorMin(), hi = f->anchorMax();
    // Reversed fills grow from the far end: at 0.25 they span 0.75 to 1.
    if (reversed()) {
      lo = along(lo, 1 - n);
      hi = along(hi, 1);
    } else {
      lo = along(lo, 0);
      hi = along(hi, n);
    }
    f->setAnchors(lo, hi);
  }
  if (RectTransform* h = handle_.get()) {
    float at = reversed() ? 1 - n : n;
    h->setAnchors(along(h->anchorMin(), at), along(h->anchorMax(), at));
  }
}

void Slider::SetFromPointer(Vector2 p) {
  // The track is the parent of the handle (or of the fill), or the slider itself.
  const GameObject* trackObj = &gameObject();
  if (RectTransform* h = handle_.get(); h && h->transform().parent())
    trackObj = &h->transform().parent()->gameObject();
  else if (RectTransform* f = fill_.get(); f && f->transform().parent())
    trackObj = &f->transform().parent()->gameObject();
  Rect track = RectTransform::PlacementOf(*trackObj).screenRect();
  float len = axis() == 0 ? track.width : track.height;
  if (len <= 0) return;
  float t = axis() == 0 ? (p.x - track.x) / len : (p.y - track.y) / len;
  // On a track starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when reversed;
  // past the ends it sticks to 0 or 1.
  t = std::clamp(t, 0.0f, 1.0f);
  setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
