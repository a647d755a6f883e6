#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// A slider with a title label and a value label that shows the value with two decimals.
class MySlider : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> txtTitle;
  engine::Handle<engine::Text> txtSliderValue;
  engine::Handle<engine::Slider> slider;

  // The slider's value rounded to 2 decimals; 0 without a slider.
  float Value() const;
  // The title label's text; empty without a label.
  std::string Title() const;
  void SetTitle(const std::string& title);

  void Start() override;
  static std::string Format(float value);

 private:
  void ShowValue(float value);
};
