#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// The UI placement of an object, beside its Transform: anchors (fractions of the parent rect), a
// pivot (fraction of its own rect), the pivot's offset from the anchors and the size beyond the
// anchor box. Rects are worked out from the parent's rect on demand; the root canvas's rect is the
// whole canvas (see Canvas). The object's Transform localScale scales it (and its children) about
// its pivot when drawn and hit.
class RectTransform : public Component {
 public:
  // How an object's canvas-space coordinates map to the screen: screen = p * scale + offset.
  struct Placement {
    Rect rect;  // in canvas units
    Vector2 scale{1, 1};
    Vector2 offset;
    Vector2 ToScreen(Vector2 p) const {
      return {p.x * scale.x + offset.x, p.y * scale.y + offset.y};
    }
    Rect ToScreen(const Rect& r) const;
    Vector2 ToCanvas(Vector2 screen) const;
    Rect screenRect() const { return ToScreen(rect); }
  };

  // The object's rect transform, added when it has none.
  static RectTransform& Of(GameObject& obj);

  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 v) { anchorMax_ = v; }
  void setAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 v) { pivot_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void setAnchoredX(float x) { anchoredPosition_.x = x; }
  void setAnchoredY(float y) { anchoredPosition_.y = y; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Fills the parent: anchors 0..1, no offset, no extra size.
  void Stretch();
  // Sets the size along one axis (0 x, 1 y) whatever the anchors are.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // Computed layout.
  Rect rect() const;        // relative to the pivot, like a local rect
  Rect canvasRect() const;  // in canvas units of its root canvas
  Rect screenRect() const;  // in screen units: what is drawn and hit
  Vector2 size() const { return canvasRect().size(); }
  // The pivot point in canvas units; setting it moves the anchored position.
  Vector2 position() const;
  void setPosition(Vector2 canvasPoint);
  Placement ComputePlacement() const;
  // This rect placed in a parent's placement.
  Placement PlaceIn(const Placement& parent) const;

  // The placement an object gives its children (its own rect, the canvas when it is a root canvas,
  // or its parent's when it has no rect transform).
  static Placement PlacementOf(const GameObject& obj);

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
