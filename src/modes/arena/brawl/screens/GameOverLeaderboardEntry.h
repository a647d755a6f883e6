#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// One row of the final ranking on the result screen: "1st" to "5th" in the rank's colour, the
// creature's name and its score at the map's coin level. The player's row is yellow.
class GameOverLeaderboardEntry : public engine::Behaviour {
 public:
  // One ranked creature as the row shows it.
  struct Player {
    std::string name;
    int score = 0;
    bool isPlayer = false;
  };

  // The row template "Rank<n>" with "imgBackground", "txtRankTitle", "txtName" and
  // "ScoreBar/txtCoin".
  static engine::GameObject& Build(engine::Transform* parent, int rank);

  engine::Handle<engine::Image> imgBackground;
  engine::Handle<engine::Text> txtRankTitle, txtName, txtCoin;
  engine::Handle<engine::GameObject> goScoreBar;
  int rank = 0;  // 1-based

  // Fills the row for the 0-based rank; its score box shows the creature's score, the number the
  // live board showed and the reward is made of (not scaled by the map).
  void AssignMyValues(int rank0, const Player& player);
};

}  // namespace Tidebrawl
