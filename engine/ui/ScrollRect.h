#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view: dragging moves its content inside the viewport (its own rect unless set) along the
// enabled axes, kept inside the bounds (Clamped; Elastic behaves as Clamped), and it glides on
// after a release when inertia is on. normalizedPosition is 0 at the left/bottom end and 1 at the
// right/top end.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  UiEvent<Vector2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* c);
  RectTransform* viewport() const;
  void setViewport(RectTransform* v);
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool h) { horizontal_ = h; }
  bool vertical() const { return vertical_; }
  void setVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movement_; }
  void setMovementType(MovementType m) { movement_ = m; }
  bool inertia() const { return inertia_; }
  void setInertia(bool i) { inertia_ = i; }
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float d) { deceleration_ = d; }
  // Canvas units moved per wheel step.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void setScrollSensitivity(float s) { scrollSensitivity_ = s; }
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y);
  void StopMovement() { velocity_ = Vector2::zero(); }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  // Content and viewport rects in the viewport's parent space... both in canvas units.
  bool Bounds(Rect& view, Rect& content) const;
  // Moves the content by `delta` canvas units (restricted to the enabled axes, then clamped).
  void MoveContent(Vector2 delta);
  Vector2 ClampOffset(Vector2 delta) const;
  float CanvasScale() const;

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float scrollSensitivity_ = 60.0f;
  bool dragging_ = false;
  Vector2 velocity_;
  Vector2 lastPointer_;
  Vector2 prevContentPos_;
  Vector2 lastNormalized_{-1, -1};
};

}  // namespace engine
