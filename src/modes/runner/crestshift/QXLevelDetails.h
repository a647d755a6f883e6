#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Quakestride {

// The fog of a level: on or off, its colour and density.
struct QXFog {
  bool on = false;
  engine::Color color = engine::Color::white();
  float density = 0.02f;
};

// A transform runner level's sky, fog and camera pose, applied by the manager when the level is
// built.
class QXLevelDetails : public engine::Behaviour {
 public:
  int sky = 0;
  int fogColor = 0;
  int cam = 0;
  bool Fog = false;

  // The sky colour of a sky number (the camera clears to it).
  static engine::Color SkyColor(int sky);
  // The fog after a level's fog number, from the fog as it was.
  static QXFog FogFor(int fogColor, QXFog current);
  // Sets the camera's local pose for a camera number (other numbers leave it).
  static void ApplyCam(int cam, engine::Camera& camera);
};

}  // namespace Quakestride
