#pragma once

namespace Longsight {

// A shake of the camera the player looks through (the aiming camera, or a bullet's camera during
// a shot): how strong, how fast it trembles, and how long it takes to rise and to fade.
class CameraShake {
 public:
  struct Params {
    float magnitude = 1;
    float roughness = 1;
    float fadeInTime = 0.1f;
    float fadeOutTime = 0.5f;
  };
  // Trembles per second of a shake of that roughness.
  static int Vibrato(float roughness);

  static void Shake(const Params& params);
};

}  // namespace Longsight
