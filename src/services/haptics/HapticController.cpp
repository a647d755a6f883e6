/*
 * Turns named game events into device vibrations of fixed length, gated by one on/off flag kept
 * for the process. The event methods other than the two jump-start ones go through Vibrate, which
 * checks the flag before it reaches the platform. The pattern, intensity and sharpness calls write
 * log lines without consulting the flag, and the discrete and continuous forms both end in
 * PlayCustomHaptic.
 */
#include "src/services/haptics/HapticController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "src/core/ProcessSingleton.h"

namespace Tovrik {

namespace {

// Nothing here writes the flag to storage, so a change lasts only as long as this object.
struct HapticState {
  bool enabled = true;
};

HapticState& State() {
  return core::ProcessSingleton<HapticState>::Get();
}

}  // namespace

bool HapticController::HapticEnabled() {
  return State().enabled;
}

void HapticController::SetHapticEnabled(bool enabled) {
  State().enabled = enabled;
}

// The call name serves the log line alone. With haptics off the platform is not touched, so no
// caller has to test the flag first.
void HapticController::Vibrate(const char* call, int ms) {
  if (ShouldReturn()) {
    spdlog::info("HapticController: {} (haptics off)", call);
    return;
  }
  engine::Process::Current().platform().Vibrate(ms);
}

// The argument is ignored: the vibration lasts 400 ms whatever value is passed.
void HapticController::PlayTapHaptic(float) {
  Vibrate("PlayTapHaptic", kDefaultVibrationMs);
}

void HapticController::PlayHitSmallFishHaptic() {
  Vibrate("PlayHitSmallFishHaptic", kHitSmallFishMs);
}

void HapticController::PlayHitSharkHaptic() {
  Vibrate("PlayHitSharkHaptic", kHitSharkMs);
}

void HapticController::PlayHitBirdHaptic() {
  Vibrate("PlayHitBirdHaptic", kHitBirdMs);
}

void HapticController::PlayJumpHaptic(double) {
  Vibrate("PlayJumpHaptic", kJumpMs);
}

void HapticController::PlayHitJellyFishHaptic(double) {
  Vibrate("PlayHitJellyFishHaptic", kDefaultVibrationMs);
}

void HapticController::PlayEvolveHaptic() {
  Vibrate("PlayEvolveHaptic", kEvolveMs);
}

void HapticController::PlaySharkLandHaptic() {
  Vibrate("PlaySharkLandHaptic", kDefaultVibrationMs);
}

void HapticController::PlayBrindleLandHaptic() {
  Vibrate("PlayBrindleLandHaptic", kDefaultVibrationMs);
}

// Produces no vibration in either state; with haptics on it does nothing at all, without even a
// log line.
void HapticController::PlaySharkJumpStartHaptic() {
  if (ShouldReturn()) spdlog::info("HapticController: PlaySharkJumpStartHaptic (haptics off)");
}

void HapticController::PlayBrindleJumpStartHaptic() {
  if (ShouldReturn()) spdlog::info("HapticController: PlayBrindleJumpStartHaptic (haptics off)");
}

// Only leads to a log line, so no other method here depends on it having run first.
void HapticController::Init() {
  StartHapticEngine();
}

void HapticController::StartHapticEngine() {
  spdlog::info("HapticController: StartHapticEngine works on iOS only");
}

void HapticController::GenerateHapticFromPattern(const std::string& pattern) {
  spdlog::info("HapticController: GenerateHapticFromPattern works on iOS only (pattern \"{}\")",
               pattern);
}

void HapticController::PlayCustomHaptic(float intensity, float sharpness, double duration,
                                        double startDelay) {
  spdlog::info(
      "HapticController: PlayCustomHaptic works on iOS only (intensity {}, sharpness {}, duration "
      "{}, delay {})",
      intensity, sharpness, duration, startDelay);
}

void HapticController::PlayDiscreteHaptic(float intensity, float sharpness, double startDelay) {
  spdlog::info("HapticController: PlayDiscreteHaptic works on iOS only");
  // A duration of 0 tells a discrete haptic from a continuous one in the shared log line, so each
  // call logs twice.
  PlayCustomHaptic(intensity, sharpness, 0, startDelay);
}

void HapticController::PlayContinuousHaptic(float intensity, float sharpness, double duration,
                                            double startDelay) {
  spdlog::info("HapticController: PlayContinuousHaptic works on iOS only");
  PlayCustomHaptic(intensity, sharpness, duration, startDelay);
}

}  // namespace Tovrik
