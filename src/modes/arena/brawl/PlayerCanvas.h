#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// The label over a creature: its name ("You" for the player, localized) and "Lvl. " + level.
// A bot's label turns to face the game camera.
class PlayerCanvas : public engine::Behaviour {
 public:
  std::string nameText;
  std::string levelCouterText;
  bool isBotCanvas = false;

  void UpdatePlayerUI(const std::string& text) { levelCouterText = text; }
  static std::string LevelText(int level) { return "Lvl. " + std::to_string(level); }

  void Start() override;
  void LateUpdate() override;
};

}  // namespace Tidebrawl
