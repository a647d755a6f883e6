#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// A piece of the arena's screen drawn over a world object: a creature's name and level, a boat's
// life bar. It lives on the arena's label canvas ("ArenaLabels", under the HUD) and each frame
// (placed by the canvas's ScreenLabelLayout) sits over its target as the game camera sees it; it
// hides while the target or the game camera is inactive, and once the match is over. With an edge
// marker, a target off the screen shows the marker at the nearest screen edge instead (the
// off-screen indicator of a bot).
class ScreenLabel : public engine::Behaviour {
 public:
  static constexpr const char* kCanvasName = "ArenaLabels";
  static constexpr int kCanvasOrder = 15;  // over the world, under the HUD (30)
  static constexpr float kEdgeMargin = 60.0f;
  static constexpr float kTopMargin = 240.0f;  // clear of the HUD's clock and kill counter

  // The arena's label canvas, made when missing; null without a scene to put it in.
  static engine::Transform* Canvas();
  // A new label object on the label canvas following target; null without a canvas.
  static ScreenLabel* Create(const std::string& name, engine::GameObject& target,
                             engine::Vector3 worldOffset);

  engine::Handle<engine::GameObject> target;
  engine::Vector3 worldOffset;
  // Shown instead of the label while the target is off the screen (none: nothing is shown).
  engine::Handle<engine::GameObject> edgeMarker;
  // The label's own content (its children but the marker).
  engine::Handle<engine::GameObject> content;

  bool onScreen() const { return onScreen_; }

  // Sits over the target as camera (the game camera of a running match, or none) sees it on a
  // screen of the given size; the label canvas's ScreenLabelLayout calls it once a frame. Without
  // `markers` (the off-screen indicators stopped) a target off the screen shows nothing.
  void Place(const engine::Camera* camera, const engine::Vector2& size, bool markers = true);
  // Asks for the objects Place reads next (the target, its pose and its parent's as last placed,
  // this label's object, rectangle, content and marker), read by the layout a label ahead; only
  // a hint, whatever they are now.
  void PrefetchParts() const;

 private:
  void Show(bool content, bool marker);
  engine::RectTransform& Rect();
  bool onScreen_ = false;
  // This label's rectangle, looked up once and kept while it lives.
  engine::Handle<engine::RectTransform> rect_;
  // The followed transform and its parent as last placed: addresses to prefetch, never read.
  const engine::Transform* followedPose_ = nullptr;
  const engine::Transform* followedParent_ = nullptr;
};

}  // namespace Tidebrawl
