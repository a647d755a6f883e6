#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One drawn UI element of a frame, with everything worked out: where it lands on the screen, the
// alpha and switches of its canvas groups and the clip of the masks above it.
struct UiElement {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas it draws with
  RectTransform::Placement placement;
  Rect screenRect;
  CanvasGroup::State group;
  bool clipped = false;
  Rect clip;  // screen units, when clipped
};

// The elements of one canvas (a root canvas, or a nested one that overrides the sorting), in
// hierarchy order: the first is drawn first.
struct UiCanvasBatch {
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  std::vector<UiElement> elements;
};

// A snapshot of the UI of every loaded scene. Building it first applies the layout groups and
// size fitters (top down), so that rects read after it are up to date. Valid until objects change.
class UiTree {
 public:
  static UiTree Build();

  // In drawing order: by sorting order, then in the order the canvases were found.
  const std::vector<UiCanvasBatch>& batches() const { return batches_; }
  // The topmost element at a screen point that takes the pointer, or null.
  const UiElement* Raycast(Vector2 screenPoint) const;
  // Every element at the point that takes the pointer, topmost first.
  std::vector<const UiElement*> RaycastAll(Vector2 screenPoint) const;
  int elementCount() const;

 private:
  struct Walk {
    RectTransform::Placement placement;
    CanvasGroup::State group;
    bool clipped = false;
    Rect clip;
    int batch = -1;  // -1: not under a canvas yet
    bool havePlacement = false;
  };
  void Visit(GameObject& obj, const Walk& parent);
  static bool TakesPointer(const UiElement& e, Vector2 p);

  std::vector<UiCanvasBatch> batches_;
};

}  // namespace engine
