/*
 * Works out where a canvas lies on the screen and how many screen units one canvas unit covers.
 * Parent links decide whether a canvas is a root; a nested one takes its scale from the root above
 * it and its size from its own rect. Screen-space roots fill the screen, while world-space roots
 * are placed through the projection registered with the process. Without a running process, the
 * reference screen size stands in and nothing projects.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiWorldProjection.h"

namespace engine {

namespace {
Vector2 ScreenSize() {
  return Process::Running() ? Process::Current().Get<Screen>().size()
                            : Vector2{Screen::kReferenceWidth, Screen::kReferenceHeight};
}
}  // namespace

void Canvas::Awake() {
  // The event system routes pointers to every canvas; make sure it runs.
  if (Process::Running()) Process::Current().Get<EventSystem>();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) {
    // The test for a root keeps this to one recursive call, however deep the nesting; canvases in
    // between are skipped.
    for (const Transform* t = transform().parent(); t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas())
        return c->scaleFactor();
  }
  auto* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler ? scaler->ComputeScale(ScreenSize()) : 1.0f;
}

Vector2 Canvas::canvasSize() const {
  if (!isRootCanvas()) return RectTransform::PlacementOf(gameObject()).rect.size();
  // With the default scaler, a 540x1200 screen gives scale 0.5, so the canvas measures 1080x2400
  // units.
  return ScreenSize() / scaleFactor();
}

bool Canvas::onScreen() const {
  if (renderMode_ != RenderMode::WorldSpace) return true;
  auto* proj = Process::Running() ? Process::Current().Find<UiWorldProjection>() : nullptr;
  return proj && proj->Project(transform().position()).has_value();
}

RectTransform::Placement Canvas::RootPlacement() const {
  RectTransform::Placement p;
  if (renderMode_ == RenderMode::WorldSpace) {
    auto* proj = Process::Running() ? Process::Current().Find<UiWorldProjection>() : nullptr;
    auto at = proj ? proj->Project(transform().position()) : std::nullopt;
    auto* rt = gameObject().GetComponent<RectTransform>();
    Vector2 size = rt ? rt->sizeDelta() : Vector2{100, 100};
    Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // Puts the pivot at the origin, so that the projected point lands on it: size 100x100 with
    // pivot 0.5, 0.5 starts at -50, -50.
    p.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vector3 ls = transform().localScale();
    float s = at ? at->scale : 0;  // not projectable: collapses to nothing
    p.scale = {s * ls.x, s * ls.y};
    p.offset = at ? at->screen : Vector2{-1e6f, -1e6f};
    return p;
  }
  float s = scaleFactor();
  Vector2 size = ScreenSize() / s;
  p.rect = {0, 0, size.x, size.y};
  p.scale = {s, s};
  return p;
}

}  // namespace engine
