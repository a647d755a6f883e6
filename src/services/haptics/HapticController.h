#pragma once

#include <string>

namespace Tovrik {

// One call per physical event of the modes, each a vibration of fixed length through the device
// (engine::Platform::Vibrate). The richer haptics (patterns, intensity and sharpness) exist on iOS
// only; here they write one console line each. HapticEnabled is on from the start of every run.
class HapticController {
 public:
  // The device's default vibration, in milliseconds.
  static constexpr int kDefaultVibrationMs = 400;
  static constexpr int kHitSmallFishMs = 2;
  static constexpr int kHitSharkMs = 75;
  static constexpr int kHitBirdMs = 50;
  static constexpr int kJumpMs = 60;
  static constexpr int kEvolveMs = 100;

  static bool HapticEnabled();
  static void SetHapticEnabled(bool enabled);
  static bool ShouldReturn() { return !HapticEnabled(); }

  static void PlayTapHaptic(float alpha);
  static void PlayHitSmallFishHaptic();
  static void PlayHitSharkHaptic();
  static void PlayHitBirdHaptic();
  static void PlayJumpHaptic(double duration);
  static void PlayHitJellyFishHaptic(double duration);
  static void PlayEvolveHaptic();
  static void PlaySharkLandHaptic();
  static void PlayBrindleLandHaptic();
  static void PlaySharkJumpStartHaptic();
  static void PlayBrindleJumpStartHaptic();

  // iOS only: console lines.
  static void Init();
  static void StartHapticEngine();
  static void GenerateHapticFromPattern(const std::string& pattern);
  static void PlayCustomHaptic(float intensity, float sharpness, double duration,
                               double startDelay);
  static void PlayDiscreteHaptic(float intensity, float sharpness, double startDelay);
  static void PlayContinuousHaptic(float intensity, float sharpness, double duration,
                                   double startDelay);

 private:
  // Vibrates for `ms` when haptics are on; otherwise a console line naming the call.
  static void Vibrate(const char* call, int ms);
};

}  // namespace Tovrik
