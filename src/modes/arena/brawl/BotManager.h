#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Tidebrawl {

class PlayerController;

// The arena's bots: created inactive on the scene's first frame with distinct names and models
// and levels drawn from the player's best creature and the map, activated at the match start.
class BotManager : public engine::Behaviour {
 public:
  // One slot per bot; its length is the bot count (at most the names and models there are).
  std::vector<engine::Handle<PlayerController>> botsList;
  std::vector<engine::Vector3> botsPosition;
  int currentMapIndex = 0;
  int currentGameCount = 0;
  int playerLevel = 0;
  int minBotLevel = 1;
  int maxBotLevel = 2;

  void SpawnBots();
  void ActivateBots();
  void SetBotLevel(PlayerController& bot, int ageLevel) const;
  // `length` distinct model indices in random order (at most the models there are).
  static std::vector<int> GetUniqueNumberList(int length);
  // The bot level bounds for the player's best level, the map's game count and the map index.
  static std::pair<int, int> LevelBounds(int playerLevel, int gameCount, int mapIndex);
  // The live bots of the list, in list order.
  std::vector<PlayerController*> Bots() const;

  void Start() override;
};

}  // namespace Tidebrawl
