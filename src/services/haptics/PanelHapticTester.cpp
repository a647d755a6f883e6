/*
 * Creates a button for each clip-and-pattern entry and plays that entry when it is pressed. Start
 * finds an audio source and builds the buttons; PleasePlay then locks them all, starts the sound,
 * hands the pattern to HapticController and schedules the unlocking. The pattern can also be
 * edited a character at a time, with the input field as its holder when one is assigned.
 */
#include "src/services/haptics/PanelHapticTester.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/services/haptics/HapticController.h"

namespace Tovrik {

namespace {

constexpr float kButtonHeight = 110;
// Distance from one button's position to the next, not the space between them: 130 - 110 leaves 20
// units free.
constexpr float kButtonGap = 130;

// Takes the first source found in the order of loaded scenes and their roots. Without one the
// result is null, and the panel still runs but plays no sound.
engine::AudioSource* FirstAudioSource() {
  for (engine::Scene* scene : engine::Process::Current().scenes().loadedScenes()) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      if (auto* source = root->GetComponentInChildren<engine::AudioSource>()) return source;
    }
  }
  return nullptr;
}

}  // namespace

void PanelHapticTester::Start() {
  if (engine::AudioSource* source = FirstAudioSource()) {
    audiosrc = source->handle<engine::AudioSource>();
  }
  engine::Transform* parent =
      buttonTemplate ? buttonTemplate->transform().parent() : &gameObject().transform();
  float y = 600;
  for (const ClipNPattern& entry : cNps) {
    const std::string label = entry.audioClip ? entry.audioClip->name() : "(no clip)";
    engine::Button& button =
        engine::UiFactory::CreateButton("Btn_" + label, parent, label, {700, kButtonHeight});
    engine::RectTransform::Of(button.gameObject()).setAnchoredY(y);
    y -= kButtonGap;
    // The listener owns this copy, so later changes to cNps neither alter nor invalidate what the
    // button plays.
    const ClipNPattern copy = entry;
    button.onClick.AddListener([this, copy] { PleasePlay(copy); });
    btns.push_back(button.handle<engine::Button>());
  }
  if (buttonTemplate) buttonTemplate->gameObject().SetActive(false);
}

void PanelHapticTester::PleasePlay(const ClipNPattern& cnp) {
  const float length = cnp.audioClip ? cnp.audioClip->length() : 0.0f;
  spdlog::info("PanelHapticTester: {} ({} s)", cnp.audioClip ? cnp.audioClip->name() : "", length);
  // Locked before the sound starts and released by the routine below: a clip of 2 s keeps the
  // buttons off for 2.1 s, a missing clip for 0.1 s.
  SetButtonsInteractable(false);
  if (audiosrc && cnp.audioClip) {
    audiosrc->setClip(cnp.audioClip);
    audiosrc->Play();
  }
  const std::string typed = typedPattern();
  const std::string pattern = typed.empty() ? cnp.hapticPattern : typed;
  spdlog::info("PanelHapticTester: pattern {}", pattern);
  HapticController::GenerateHapticFromPattern(pattern);
  StartCoroutine(EnableButtonsAfter(length + kReenableMargin));
}

engine::Routine PanelHapticTester::EnableButtonsAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  SetButtonsInteractable(true);
}

void PanelHapticTester::SetButtonsInteractable(bool on) {
  for (const auto& button : btns) {
    // A button destroyed in the meantime leaves an empty handle, which is skipped.
    if (engine::Button* b = button.get()) b->setInteractable(on);
  }
}

std::string PanelHapticTester::typedPattern() const {
  // The field wins when present, so text the user typed directly is seen; typedPattern_ counts
  // only without a field.
  return inputPattern ? inputPattern->text() : typedPattern_;
}

void PanelHapticTester::SetTypedPattern(std::string pattern) {
  // Stored in both places, so typedPattern returns the new text with or without a field.
  typedPattern_ = std::move(pattern);
  if (inputPattern) inputPattern->setText(typedPattern_);
}

void PanelHapticTester::AddCharacterToPattern(char character) {
  SetTypedPattern(typedPattern() + character);
}

void PanelHapticTester::EraseCharacterFromPattern() {
  std::string pattern = typedPattern();
  // Calling pop_back on an empty string is undefined, so erasing nothing ends here.
  if (pattern.empty()) return;
  pattern.pop_back();
  SetTypedPattern(std::move(pattern));
}

}  // namespace Tovrik
