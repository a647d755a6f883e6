/*
 * Redraws the whole map in each LateUpdate from the root objects of the active scene. Objects in
 * range take blips from a pool in the order they are met, so a blip belongs to no object between
 * frames and its position and colour are set anew. Blips left over are hidden, which with no
 * centre means the whole pool.
 */
#include "src/modes/shooting/carchase/MiniMapView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/modes/shooting/carchase/Car.h"
#include "src/modes/shooting/carchase/Obstacle.h"
#include "src/shell/format/ShellUi.h"

namespace Roadrush {

MiniMapView& MiniMapView::Build(engine::Transform* parent, float x, float y) {
  engine::GameObject& map = ShellUi::Rect("MiniMap", parent, {x, y}, {270, 270});
  ShellUi::AddImage(map, engine::Color::FromRGBA8(20, 26, 36, 190), "circle")
      .setRaycastTarget(false);
  return map.AddComponent<MiniMapView>();
}

// Grows the pool up to index and never shrinks it.
engine::Image& MiniMapView::Blip(int index) {
  while (static_cast<int>(blips_.size()) <= index) {
    engine::GameObject& dot = ShellUi::Rect("Blip", &transform(), {0, 0}, {22, 22});
    engine::Image& image = ShellUi::AddImage(dot, kChaserColor, "circle");
    image.setRaycastTarget(false);
    blips_.push_back(image.handle<engine::Image>());
  }
  return *blips_[static_cast<std::size_t>(index)];
}

void MiniMapView::LateUpdate() {
  engine::Transform* c = center.get();
  shown_ = 0;
  if (c) {
    const engine::Vector3 mid = c->position();
    for (engine::GameObject* obj :
         engine::Process::Current().scenes().activeScene().GetRootGameObjects()) {
      if (!obj->activeInHierarchy()) continue;
      const bool player = obj->CompareTag("Player");
      const bool car = obj->GetComponent<Car>() != nullptr;
      // Components are looked up on the root object itself; the "Player" tag alone earns no blip.
      if (!car && !obj->GetComponent<Obstacle>()) continue;
      const engine::Vector3 off = obj->transform().position() - mid;
      // Height is ignored. With range 25, an offset of (15, 20) gives 625, which is not over 625,
      // so the edge still counts.
      if (off.x * off.x + off.z * off.z > range * range) continue;
      engine::Image& blip = Blip(shown_++);
      blip.gameObject().SetActive(true);
      blip.setColor(player ? kPlayerColor : car ? kChaserColor : kObstacleColor);
      // Scales world to canvas units: 10 units off at range 25 and radius 130 lands 52 from the
      // middle.
      engine::RectTransform::Of(blip.gameObject())
          .setAnchoredPosition({off.x / range * radius, off.z / range * radius});
      if (player) blip.transform().SetAsLastSibling();  // drawn over the others
    }
  }
  for (int i = shown_; i < static_cast<int>(blips_.size()); ++i)
    if (auto* b = blips_[static_cast<std::size_t>(i)].get()) b->gameObject().SetActive(false);
}

}  // namespace Roadrush
