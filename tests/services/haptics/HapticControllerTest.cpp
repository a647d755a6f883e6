/*
 * Checks that each haptic call reaches the platform as a vibration of a fixed length, and that the
 * on/off switch holds them back. The platform keeps the lengths in call order, so one list
 * comparison covers a whole series of calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Platform.h"
#include "core/CoreRun.h"
#include "src/services/haptics/HapticController.h"

namespace {

using Tovrik::HapticController;

class HapticsTest : public shelltest::CoreRun {
 protected:
  static const std::vector<int>& Vibrations() {
    return engine::Process::Current().platform().Vibrations();
  }
};

TEST_F(HapticsTest, EachNamedHapticVibratesItsFixedLength) {
  const int d = HapticController::kDefaultVibrationMs;
  HapticController::PlayHitSmallFishHaptic();
  HapticController::PlayHitSharkHaptic();
  HapticController::PlayHitBirdHaptic();
  HapticController::PlayJumpHaptic(0.1);
  HapticController::PlayJumpHaptic(9.0);  // the duration changes nothing
  HapticController::PlayEvolveHaptic();
  HapticController::PlayTapHaptic(0.3f);
  HapticController::PlayHitJellyFishHaptic(5.0);
  HapticController::PlaySharkLandHaptic();
  HapticController::PlayBrindleLandHaptic();
  HapticController::PlaySharkJumpStartHaptic();
  HapticController::PlayBrindleJumpStartHaptic();
  HapticController::PlayCustomHaptic(1, 1, 1, 0);  // iOS only
  // Thirteen calls leave ten lengths, so three of them add no vibration. The two jumps give 60
  // each, whatever duration was passed.
  EXPECT_EQ(Vibrations(), (std::vector<int>{2, 75, 50, 60, 60, 100, d, d, d, d}));
}

TEST_F(HapticsTest, SwitchedOffOnlyALineAndOnForEveryNewRun) {
  EXPECT_TRUE(HapticController::HapticEnabled());
  HapticController::SetHapticEnabled(false);
  shelltest::LogCapture log;
  HapticController::PlayHitSharkHaptic();
  // While switched off, the call vibrates nothing but still writes its name to the log once.
  EXPECT_TRUE(Vibrations().empty());
  EXPECT_EQ(log.Count("PlayHitSharkHaptic"), 1);
  // The switch is not carried into the next run: it was off before the restart and reads on after
  // it.
  Restart();
  EXPECT_TRUE(HapticController::HapticEnabled());
}

}  // namespace
