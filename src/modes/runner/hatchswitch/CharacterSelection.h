#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Beatlaw {

// The pair of heroes to play with, chosen with two arrows before the run. The unlocked count
// follows the transform runner's unlock progress ("nextPackIndex" + 1), never more than the
// characters the scene has.
class CharacterSelection : public engine::Behaviour {
 public:
  static constexpr const char* NextPackIndexKey = "nextPackIndex";
  static constexpr const char* kSelectedKey = "selectedCharacter";

  std::vector<engine::Handle<engine::GameObject>> characters;
  engine::Handle<engine::GameObject> PreviousBtn;
  engine::Handle<engine::GameObject> NextBtn;
  int selectedCharacter = 0;
  int m_UnlockNumber = 1;

  void Start() override;
  void NextCharacter();
  void PreviousCharacter();
  void StartGame();

 private:
  void Show(int index, float fromX, float seconds);
  void HideShown(float toX);
  void SetActive(const engine::Handle<engine::GameObject>& obj, bool active);
};

}  // namespace Beatlaw
