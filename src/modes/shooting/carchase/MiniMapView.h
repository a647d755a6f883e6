#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Roadrush {

// The mini-map in a corner of the screen: a round of road around the map's centre (the world
// object that follows the player's car), with a blip for the player's car in the middle and one
// for each chaser and barrel within `range` of it.
class MiniMapView : public engine::Behaviour {
 public:
  static constexpr engine::Color kPlayerColor = engine::Color::FromRGBA8(255, 215, 40);
  static constexpr engine::Color kChaserColor = engine::Color::FromRGBA8(235, 60, 55);
  static constexpr engine::Color kObstacleColor = engine::Color::FromRGBA8(255, 140, 30);

  engine::Handle<engine::Transform> center;
  float range = 25;    // world units from the centre to the map's edge
  float radius = 130;  // the map's radius on the screen

  // The map panel "MiniMap" under parent, at `at` (canvas units).
  static MiniMapView& Build(engine::Transform* parent, float x, float y);

  // Blips shown at the last refresh (the player's first).
  int shownBlips() const { return shown_; }

  void LateUpdate() override;

 private:
  engine::Image& Blip(int index);
  std::vector<engine::Handle<engine::Image>> blips_;
  int shown_ = 0;
};

}  // namespace Roadrush
