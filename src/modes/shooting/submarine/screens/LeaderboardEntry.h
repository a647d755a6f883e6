#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Dunetrail {

// One row of the chase's standings: a vehicle's name and score; the marker shows on the
// player's own row ("You").
class LeaderboardEntry : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> playerNameText, playerScoreText, playerCoinText;
  engine::Handle<engine::GameObject> playerCharacterRectTransform;

  void SetUpEntry(const std::string& playerName, int score, int coin);
};

}  // namespace Dunetrail
