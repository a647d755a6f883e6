#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine
class GameView;

namespace Dunetrail {

class GameOverView;

// The in-chase canvas: the health bars and kill counter (GameView) and, at the end, the result
// banner (GameOverView).
class GameCanvas : public engine::Behaviour {
 public:
  engine::Handle<GameView> gameView;
  engine::Handle<GameOverView> gameOverView;
  engine::Handle<engine::Text> txtPlayerName;

  // Fractions 0 to 1.
  void UpdatePlayerHealthUI(float healthPercentage);
  void UpdateEnemyHealthUI(float healthPercentage);
  void GameOver();

  void Start() override;
};

}  // namespace Dunetrail
