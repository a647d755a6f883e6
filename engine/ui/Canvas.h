#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree, drawn over the world. Canvases draw in order of sortingOrder (then in the
// order they are found: scene order, persistent scene last); within a canvas, in hierarchy order.
// A root canvas covers the whole screen; its size in canvas units follows its CanvasScaler. A
// canvas nested in another is laid out like any element and draws with its parent, unless it
// overrides the sorting. Every render mode is drawn as an overlay.
class Canvas : public Behaviour {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool o) { overrideSorting_ = o; }
  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode m) { renderMode_ = m; }
  // False: the canvas draws but takes no pointer (no raycaster).
  bool raycasting() const { return raycasting_; }
  void setRaycasting(bool r) { raycasting_ = r; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Screen units per canvas unit (from the CanvasScaler on this object, 1 without one).
  float scaleFactor() const;
  // The canvas's own size in canvas units.
  Vector2 canvasSize() const;
  RectTransform::Placement RootPlacement() const;
  // False for a world-space canvas whose position is not on the screen.
  bool onScreen() const;

  void Awake() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  bool raycasting_ = true;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
