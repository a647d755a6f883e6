#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "src/services/haptics/MySlider.h"

namespace engine {
class Toggle;
}

// Developer panel: plays haptics of the chosen intensity and sharpness, either one continuous
// haptic for the duration or discrete ones every "delay" seconds during it.
class PanelHapticMagTester : public engine::Behaviour {
 public:
  engine::Handle<MySlider> sliderIntensity;
  engine::Handle<MySlider> sliderSharpness;
  engine::Handle<MySlider> sliderDuration;
  engine::Handle<MySlider> sliderDelay;
  engine::Handle<engine::Toggle> isContinuous;
  bool hapticPlaying = false;
  double timePassed = 0;

  void Start() override;
  void Update() override;
  // The play button.
  void PlayHaptic();
  // Discrete haptics asked for so far (for tests).
  int discreteCount() const { return discreteCount_; }

 private:
  engine::Routine StopAfter(float seconds);
  bool Continuous() const;
  static float ValueOf(const engine::Handle<MySlider>& slider);

  int discreteCount_ = 0;
};
