/*
 * Turns a level's sky, fog and camera numbers into a colour, a fog state and a camera pose. The
 * functions are static and keep no state: fog goes in by value and comes back changed, and the
 * camera is changed in place.
 */
#include "src/modes/runner/crestshift/QXLevelDetails.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Quakestride {

using engine::Color;

engine::Color QXLevelDetails::SkyColor(int sky) {
  switch (sky) {
    case 1:  // night
      return Color::FromRGBA8(24, 30, 64);
    case 2:  // orange
      return Color::FromRGBA8(236, 150, 84);
    case 3:  // green
      return Color::FromRGBA8(96, 170, 120);
    case 4:  // sky green
      return Color::FromRGBA8(130, 210, 190);
    case 5:  // sky blue
      return Color::FromRGBA8(110, 180, 240);
    case 6:  // gradient
      return Color::FromRGBA8(150, 140, 220);
    // Takes 0 and every number without a case, so a level always has a sky.
    default:
      return Color::FromRGBA8(120, 196, 236);
  }
}

QXFog QXLevelDetails::FogFor(int fogColor, QXFog fog) {
  const Color night = Color::FromRGBA8(30, 40, 80);
  const Color yellowDay = Color::FromRGBA8(250, 220, 150);
  const Color greenEvening = Color::FromRGBA8(110, 160, 110);
  const Color day = Color::FromRGBA8(200, 230, 250);
  switch (fogColor) {
    case 1:
      fog.on = true;
      fog.color = night;
      break;
    case 2:
      fog.on = true;
      fog.color = yellowDay;
      break;
    case 3:
    case 4:
      fog.on = true;
      fog.color = greenEvening;
      // Density changes for 3 and 4 alone; the other numbers keep the value that came in.
      fog.density = 0.16f;
      break;
    case 5:
      fog.on = false;
      break;
    // Sets the colour but leaves the fog on or off as it was, so with a default QXFog it stays
    // off.
    default:
      fog.color = day;
      break;
  }
  return fog;
}

void QXLevelDetails::ApplyCam(int cam, engine::Camera& camera) {
  engine::Transform& t = camera.transform();
  if (cam == 1) {
    t.setLocalPosition({-9, 10.9f, 0});
    t.setLocalEulerAngles({30, 90, 0});
  } else if (cam == 2) {
    t.setLocalPosition({-10, 10, -5});
    t.setLocalEulerAngles({15.9f, 71, 0});
    // Pose 1 does not touch the field of view, so it keeps what the camera had.
    camera.fieldOfView = 110;
  }
}

}  // namespace Quakestride
