/*
 * Lets the player page through the unlocked characters. Start works out how many may be shown and
 * which arrows to hide; the arrow methods swap the shown character and update the arrows, and
 * StartGame stores the chosen index in PlayerPrefs.
 */
#include "src/modes/runner/hatchswitch/CharacterSelection.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Beatlaw {

void CharacterSelection::SetActive(const engine::Handle<engine::GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

void CharacterSelection::Start() {
  const int unlocked = engine::PlayerPrefs::GetInt(NextPackIndexKey, 0) + 1;
  const int available = std::max(1, static_cast<int>(characters.size()));
  // A stored 4 gives 5 unlocked, cut to 3 when the scene has three characters. An empty list still
  // yields 1, which keeps the clamp below valid and hides both arrows.
  m_UnlockNumber = std::clamp(unlocked, 1, available);
  selectedCharacter = std::clamp(selectedCharacter, 0, m_UnlockNumber - 1);
  for (std::size_t i = 0; i < characters.size(); ++i)
    SetActive(characters[i], static_cast<int>(i) == selectedCharacter);
  if (m_UnlockNumber <= 1) {
    SetActive(PreviousBtn, false);
    SetActive(NextBtn, false);
    return;
  }
  // Start only hides arrows, so the scene has to supply them active.
  if (selectedCharacter == 0) SetActive(PreviousBtn, false);
  if (selectedCharacter == m_UnlockNumber - 1) SetActive(NextBtn, false);
}

void CharacterSelection::HideShown(float toX) {
  if (selectedCharacter < 0 || selectedCharacter >= static_cast<int>(characters.size())) return;
  const auto& shown = characters[static_cast<std::size_t>(selectedCharacter)];
  if (!shown) return;
  engine::DOLocalMoveX(shown->transform(), toX, 0.2f);
  shown->SetActive(false);
}

void CharacterSelection::Show(int index, float fromX, float seconds) {
  if (index < 0 || index >= static_cast<int>(characters.size())) return;
  const auto& next = characters[static_cast<std::size_t>(index)];
  if (!next) return;
  next->SetActive(true);
  engine::Vector3 at = next->transform().localPosition();
  at.x = fromX;
  next->transform().setLocalPosition(at);
  engine::DOLocalMoveX(next->transform(), 0, seconds).SetTarget(next->transform());
}

void CharacterSelection::NextCharacter() {
  if (m_UnlockNumber <= 1) return;
  SetActive(PreviousBtn, true);
  // Tested before the index moves: with 3 unlocked, stepping from 1 to 2 reaches the last one.
  if (m_UnlockNumber == selectedCharacter + 2) SetActive(NextBtn, false);
  // HideShown reads selectedCharacter, so it has to run before the index changes.
  HideShown(2);
  selectedCharacter = (selectedCharacter + 1) % m_UnlockNumber;
  Show(selectedCharacter, -2, 0.45f);
}

void CharacterSelection::PreviousCharacter() {
  if (m_UnlockNumber <= 1) return;
  // Back from any character there is a next one again.
  SetActive(NextBtn, true);
  if (selectedCharacter == 1) SetActive(PreviousBtn, false);
  HideShown(-2);
  selectedCharacter = (selectedCharacter - 1 + m_UnlockNumber) % m_UnlockNumber;
  Show(selectedCharacter, 2, 0.2f);
}

void CharacterSelection::StartGame() {
  engine::PlayerPrefs::SetInt(kSelectedKey, selectedCharacter);
}

}  // namespace Beatlaw
