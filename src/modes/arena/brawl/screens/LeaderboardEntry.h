#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// One row of the live leaderboard: rank, name and score on a background that is yellow for the
// row named "You" (the English text of the player's label: a player whose language names it
// otherwise gets no highlighted row).
class LeaderboardEntry : public engine::Behaviour {
 public:
  static constexpr engine::Color defaultColor = engine::Color::FromRGBA8(10, 10, 10, 130);
  static constexpr engine::Color selectedColor = engine::Color::FromRGBA8(255, 211, 0, 255);

  // The row template "Row<index>" with "Background/txtPlayerName", "txtPlayerIndex" and
  // "txtPlayerScore".
  static engine::GameObject& Build(engine::Transform* parent, int index);

  engine::Handle<engine::Text> txtPlayerIndex, txtPlayerName, txtPlayerScore;
  engine::Handle<engine::Image> background;

  // Rank text index + 1; the row at (-100, 110 - 55 x index).
  void SetPlayerIndex(int index);
  static constexpr const char* kHighlightedName = "You";

  void SetUpEntry(const std::string& playerName, int score);
  // The end-of-round look: "You" on yellow with a large name, the others on white.
  void GameEndSetUpEntry(const std::string& playerName, int score);
};

}  // namespace Tidebrawl
