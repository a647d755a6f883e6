#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The Submarine chase's in-chase view: the player's and the enemy's health bars and the kill
// counter.
class GameView : public engine::Behaviour {
 public:
  engine::Handle<engine::Image> playerFillImage, enemyFillImage;
  engine::Handle<engine::Text> playerRankText, killCountText;

  void SetPlayerFillBar(float percentage);
  void SetEnemyFillBar(float percentage);
  void SetPlayerRank(int rank);
  // "x n", with a short pulse.
  void SetKillCount(int killCount);
};
