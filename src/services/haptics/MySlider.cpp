/*
 * Ties a slider to its title and value labels, testing each handle before use so that a partly
 * wired row does not fail.
 */
#include "src/services/haptics/MySlider.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

float MySlider::Value() const {
  if (!slider) return 0;
  // For example 0.126 becomes 12.6, rounds to 13 and returns 0.13.
  return std::round(slider->value() * 100.0f) / 100.0f;
}

std::string MySlider::Title() const {
  return txtTitle ? txtTitle->text() : std::string();
}

void MySlider::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->setText(title);
}

void MySlider::Start() {
  if (!slider) return;
  // Shown once by hand, because the listener below hears only later changes.
  ShowValue(slider->value());
  slider->onValueChanged.AddListener([this](float value) { ShowValue(value); });
}

std::string MySlider::Format(float value) {
  return fmt::format("{:.2f}", value);
}

void MySlider::ShowValue(float value) {
  if (txtSliderValue) txtSliderValue->setText(Format(value));
}
