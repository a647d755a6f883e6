#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object (those with a RectTransform and not ignoring layout).
// The UI tree runs it before it places the children, each frame. Children get top-left anchors.
class LayoutGroup : public Behaviour {
 public:
  RectOffset padding() const { return padding_; }
  void setPadding(RectOffset p) { padding_ = p; }
  TextAnchor childAlignment() const { return alignment_; }
  void setChildAlignment(TextAnchor a) { alignment_ = a; }

  // Lays the children out in `ownRect` (canvas units).
  virtual void Apply(const Rect& ownRect) = 0;
  // The size the children want, padding included.
  virtual Vector2 PreferredSize(const Rect& ownRect) = 0;

 protected:
  struct Child {
    RectTransform* rect;
    Vector2 size;  // its current size, or the size its LayoutElement asks for
  };
  std::vector<Child> LayoutChildren(const Rect& ownRect) const;
  // Puts a child at (x from the left, y from the top) of ownRect with the given size.
  static void Place(RectTransform& child, const Rect& ownRect, Vector2 topLeftOffset, Vector2 size);

  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
