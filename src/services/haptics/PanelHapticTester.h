#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "src/services/haptics/ClipNPattern.h"

namespace engine {
class AudioSource;
class Button;
class InputField;
class Transform;
}  // namespace engine

namespace Tovrik {

// Developer panel: one button per clip-and-pattern entry; a press plays the clip and the pattern
// (the typed one, else the entry's) and keeps every button off for the clip's length + 0.1 s.
class PanelHapticTester : public engine::Behaviour {
 public:
  static constexpr float kReenableMargin = 0.1f;

  std::vector<ClipNPattern> cNps;
  engine::Handle<engine::Button> buttonTemplate;  // hidden once the buttons are made
  engine::Handle<engine::InputField> inputPattern;
  std::vector<engine::Handle<engine::Button>> btns;
  engine::Handle<engine::AudioSource> audiosrc;

  void Start() override;
  void PleasePlay(const ClipNPattern& cnp);
  void AddCharacterToPattern(char character);
  void EraseCharacterFromPattern();
  // The typed pattern: the input field's text when there is one.
  std::string typedPattern() const;

 private:
  engine::Routine EnableButtonsAfter(float seconds);
  void SetButtonsInteractable(bool on);
  void SetTypedPattern(std::string pattern);

  std::string typedPattern_;
};

}  // namespace Tovrik
