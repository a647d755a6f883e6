/*
 * Plays test haptics within a time window that a press of the play button opens and StopAfter
 * closes. Continuous mode sends one request at the press, while discrete mode leaves the requests
 * to Update, frame by frame. The hapticPlaying flag links the three methods.
 */
#include "src/services/haptics/PanelHapticMagTester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/ui/Toggle.h"
#include "src/services/haptics/HapticController.h"

void PanelHapticMagTester::Start() {
  if (sliderIntensity) sliderIntensity->SetTitle("Intensity");
  if (sliderSharpness) sliderSharpness->SetTitle("Sharpness");
  if (sliderDuration) sliderDuration->SetTitle("Duration");
  if (sliderDelay) sliderDelay->SetTitle("Delay In Between");
  if (isContinuous) {
    isContinuous->onValueChanged.AddListener([this](bool continuous) {
      if (sliderDelay) sliderDelay->gameObject().SetActive(!continuous);
    });
  }
}

bool PanelHapticMagTester::Continuous() const {
  return isContinuous && isContinuous->isOn();
}

float PanelHapticMagTester::ValueOf(const engine::Handle<MySlider>& slider) {
  return slider ? slider->Value() : 0.0f;
}

void PanelHapticMagTester::PlayHaptic() {
  // A press during an open window is ignored, so two StopAfter routines never overlap.
  if (hapticPlaying) return;
  hapticPlaying = true;
  const float duration = ValueOf(sliderDuration);
  if (Continuous()) {
    Tovrik::HapticController::PlayContinuousHaptic(ValueOf(sliderIntensity),
                                                   ValueOf(sliderSharpness), duration, 0);
  }
  StartCoroutine(StopAfter(duration));
}

engine::Routine PanelHapticMagTester::StopAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  hapticPlaying = false;
  // Drops leftover time so that the next window counts its first delay from zero.
  timePassed = 0;
}

void PanelHapticMagTester::Update() {
  if (!hapticPlaying || Continuous()) return;
  const double delay = ValueOf(sliderDelay);
  // With delay 0.5 and frames of 0.25 s, the first haptic comes on the third frame; subtracting
  // the delay carries any excess over. A delay of 0 gives one haptic per frame.
  if (timePassed >= delay) {
    Tovrik::HapticController::PlayDiscreteHaptic(ValueOf(sliderIntensity), ValueOf(sliderSharpness),
                                                 0);
    ++discreteCount_;
    timePassed -= delay;
  }
  timePassed += engine::Process::Current().clock().deltaTime();
}
