#include "src/modes/arena/breach/screens/MissionWaypoints.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Reefgulp {

engine::Vector2 MissionWaypoints::Place(engine::Vector3 screen, bool behind, engine::Vector2 half,
                                        engine::Rect area) {
  engine::Vector2 p{screen.x, screen.y};
  const float left = area.x + half.x, right = std::max(left, area.xMax() - half.x);
  const float bottom = area.y + half.y, top = std::max(bottom, area.yMax() - half.y);
  // Behind the eye the projection is mirrored: the target is on the other side.
  if (behind) p.x = p.x < std::floor(area.center().x) ? right : left;
  return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)};
}

engine::Camera* MissionWaypoints::Eye() {
  // The main camera, looked up once: it lives as long as the marker's scene.
  if (!eye_)
    if (engine::Camera* main = engine::Camera::main()) eye_ = main->handle<engine::Camera>();
  return eye_.get();
}

void MissionWaypoints::LateUpdate() {
  engine::RectTransform* marker = img.get();
  engine::Transform* goal = target.get();
  engine::Camera* cam = Eye();
  if (!marker || !goal || !cam) return;
  const engine::Vector3 at = goal->position() + offset;
  const engine::Transform& eye = cam->transform();
  const bool behind = engine::Vector3::Dot(at - eye.position(), eye.forward()) < 0;
  // The area is measured again only when the screen's size changes.
  const engine::Vector2 screen = engine::Process::Current().Get<engine::Screen>().size();
  if (screen.x != screenSeen_.x || screen.y != screenSeen_.y) {
    screenSeen_ = screen;
    engine::Transform* parent = marker->transform().parent();
    area_ = parent ? engine::RectTransform::Of(parent->gameObject()).screenRect()
                   : engine::Rect::MinMax({0, 0}, screen);
  }
  const engine::Rect area = area_;
  const engine::Vector2 p =
      Place(cam->WorldToScreenPoint(at), behind, marker->sizeDelta() * 0.5f, area);
  // The marker is anchored at its parent's centre.
  marker->setAnchoredPosition(p - area.center());
  engine::Text* text = meter.get();
  engine::GameObject* from = player.get();
  if (!text || !from) return;
  const int metres =
      static_cast<int>((from->transform().position() - goal->position()).magnitude());
  if (metres == shownMetres_) return;
  shownMetres_ = metres;
  text->setText(std::to_string(metres) + "m");
}

}  // namespace Reefgulp
