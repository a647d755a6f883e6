#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace wall_keep {

class enemySpawner;
class playerControllerSpawner;

// The battle's head-up texts: the level and both towers' health.
class DefenseHud : public engine::Behaviour {
 public:
  engine::Handle<playerControllerSpawner> playerTower;
  engine::Handle<enemySpawner> enemyTower;
  engine::Handle<engine::Text> levelText, playerHealthText, enemyHealthText;

  void Start() override;
  void Update() override;

 private:
  int shownPlayer_ = -1, shownEnemy_ = -1;
};

}  // namespace wall_keep
