/*
 * Projects a world point onto the screen in each late update and moves the label there, or hides
 * the label once the point is gone.
 */
#include "src/modes/shooting/sharkdefense/screens/GateLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace wall_keep {

namespace {
constexpr float kCanvasWidth = 1080.0f;
}  // namespace

void GateLabel::LateUpdate() {
  engine::Transform* point = target.get();
  engine::Camera* camera = engine::Camera::main();
  if (!point) {
    gameObject().SetActive(false);
    return;
  }
  if (!camera) return;
  const engine::Vector2 screen = engine::Camera::ScreenSize();
  const engine::Vector3 at =
      camera->WorldToScreenPoint(point->position() + engine::Vector3{0, height, 0}, screen);
  // Pixels become canvas units counted from the screen's centre: at 540 pixels wide the factor is
  // 2, so x = 405 lands at (405 - 270) * 2 = 270.
  const float toCanvas = kCanvasWidth / screen.x;
  engine::RectTransform::Of(gameObject())
      .setAnchoredPosition({(at.x - screen.x / 2) * toCanvas, (at.y - screen.y / 2) * toCanvas});
}

}  // namespace wall_keep
