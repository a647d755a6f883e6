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

namespace Reefgulp {

// A row of the round's leaderboard: a name and "x" with the fish count. The row that showed the
// player's name before an update is highlighted.
class LeaderboardEntry : public engine::Behaviour {
 public:
  static constexpr const char* kPlayerName = "Player";

  engine::Handle<engine::Text> txtPlayerName, txtPlayerScore;
  engine::Handle<engine::Image> background;
  engine::Color defaultColor = engine::Color::FromRGBA8(10, 10, 10, 130);
  engine::Color selectedColor = engine::Color::FromRGBA8(255, 211, 0, 255);

  void SetUpEntry(const std::string& playerName, int score);
  void GameEndSetUpEntry(const std::string& playerName, int score);
  void SetPlayerIndex(int /*index*/) {}

  static engine::GameObject& Build(engine::Transform* parent, int index);
};

}  // namespace Reefgulp
