/*
 * Keeps a canvas element over a world object. Create builds the element and enrols it with the
 * canvas's layout, whose Place call then projects the target each frame. Place ends in one of
 * three states: the content at the target, the marker at the screen edge, or nothing visible. A
 * label whose target no longer exists destroys its own object.
 */
#include "src/modes/arena/brawl/ScreenLabel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/arena/brawl/ScreenLabelLayout.h"

namespace Tidebrawl {

namespace {
// The reference canvas the labels are laid out on.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
}  // namespace

engine::RectTransform& ScreenLabel::Rect() {
  engine::RectTransform* rect = rect_.get();
  // The handle may still resolve while its rectangle is queued for destruction, so that case needs
  // a fresh lookup too.
  if (!rect || rect->pendingDestroy()) {
    rect = &engine::RectTransform::Of(gameObject());
    rect_ = rect->handle<engine::RectTransform>();
  }
  return *rect;
}

engine::Transform* ScreenLabel::Canvas() {
  if (engine::GameObject* found = engine::GameObject::Find(kCanvasName)) return &found->transform();
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas(kCanvasName, kCanvasOrder);
  return &canvas.transform();
}

ScreenLabel* ScreenLabel::Create(const std::string& name, engine::GameObject& target,
                                 engine::Vector3 worldOffset) {
  engine::Transform* canvas = Canvas();
  if (!canvas) return nullptr;
  engine::GameObject& obj = engine::UiFactory::CreateElement(name, canvas, {10, 10});
  auto& label = obj.AddComponent<ScreenLabel>();
  label.target = target.handle<engine::GameObject>();
  label.worldOffset = worldOffset;
  ScreenLabelLayout::Of(canvas->gameObject()).Add(label);
  return &label;
}

// Place calls this every frame, so the state is compared first and SetActive runs only on a
// change. A null content or marker is skipped.
void ScreenLabel::Show(bool showContent, bool showMarker) {
  if (auto* c = content.get(); c && c->activeSelf() != showContent) c->SetActive(showContent);
  if (auto* m = edgeMarker.get(); m && m->activeSelf() != showMarker) m->SetActive(showMarker);
}

// Only addresses are passed on, because the target or its transforms may be gone since the last
// Place.
void ScreenLabel::PrefetchParts() const {
  engine::Prefetch(&gameObject(), 1);
  engine::Prefetch(target.raw(), 1);
  engine::PrefetchObject(followedPose_);
  engine::PrefetchObject(followedParent_);
  engine::Prefetch(rect_.raw(), 1);
  engine::Prefetch(content.raw(), 1);
  engine::Prefetch(edgeMarker.raw(), 1);
}

void ScreenLabel::Place(const engine::Camera* camera, const engine::Vector2& size, bool markers) {
  engine::GameObject* followed = target.get();
  if (!followed) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // An inactive target only hides the label, which comes back when the target does; a missing
  // target ends it for good.
  if (!camera || !followed->activeInHierarchy()) {
    onScreen_ = false;
    Show(false, false);
    return;
  }
  const engine::Transform& pose = followed->transform();
  followedPose_ = &pose;
  followedParent_ = pose.parent();
  const engine::Vector3 screen = camera->WorldToScreenPoint(pose.position() + worldOffset, size);
  // Screen point to the centre-anchored reference canvas.
  engine::Vector2 at{(screen.x / size.x - 0.5f) * kCanvasWidth,
                     (screen.y / size.y - 0.5f) * kCanvasHeight};
  // The point is now measured from the canvas centre: on a screen 720 wide, x = 540 becomes (0.75
  // - 0.5) * 1080 = 270, inside the half width of 540.
  const float halfW = kCanvasWidth / 2, halfH = kCanvasHeight / 2;
  onScreen_ = screen.z > 0 && std::abs(at.x) <= halfW && std::abs(at.y) <= halfH;
  engine::RectTransform& rect = Rect();
  if (onScreen_) {
    rect.setAnchoredPosition(at);
    Show(true, false);
    return;
  }
  if (!edgeMarker || !markers) {
    Show(false, false);
    return;
  }
  // Behind the camera the point mirrors: point the marker the other way.
  if (screen.z <= 0) at = {-at.x, -at.y};
  // The point slides along its line from the centre until it meets the nearer margin. For (1080,
  // 480), kx is 480 / 1080 = 0.44 and ky is 720 / 480 = 1.5, so the marker lands at about (480,
  // 213). The 1e9 avoids a division by nearly zero and leaves the choice to the other axis.
  const float kx = std::abs(at.x) > 1e-3f ? (halfW - kEdgeMargin) / std::abs(at.x) : 1e9f;
  const float edgeY = at.y > 0 ? halfH - kTopMargin : halfH - kEdgeMargin;
  const float ky = std::abs(at.y) > 1e-3f ? edgeY / std::abs(at.y) : 1e9f;
  // The smaller factor keeps both axes within their margins. It can exceed 1: a mirrored point
  // near the centre is pushed outwards to the edge.
  const float k = std::min(kx, ky);
  rect.setAnchoredPosition({at.x * k, at.y * k});
  Show(false, true);
}

}  // namespace Tidebrawl
