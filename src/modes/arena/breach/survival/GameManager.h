#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Maulfin2 {

class PlayerController;

// How a survival round ended: `KilledInAction` when the hunger bar ran empty (the only end the
// round raises); `TimeOver` counts as a win in the reports.
enum class ResultType { TimeOver = 0, KilledInAction = 1 };

// The Breach survival round: no clock, a hunger bar that drains from the first touch, and the end
// when it runs empty. Tap-to-play wakes the shark, the prey and the HUD; the first touch starts
// the round; the end is counted once and opens the loss panel, whose close goes home.
class GameManager : public engine::Behaviour {
 public:
  static constexpr int kReportedGames = 15;
  static constexpr float kEndPanelDelay = 2.0f;
  static constexpr float kReloadDelay = 3.0f;

  static GameManager* Instance();

  engine::Handle<PlayerController> player;
  engine::Handle<engine::GameObject> spawner, smallFish, panelGame, tapToPlay;
  engine::Handle<engine::Transform> endCanvas;
  bool isGameOver = false;
  bool isGameStarted = false;
  std::vector<std::function<void()>> gameStart;
  std::vector<std::function<void(ResultType)>> gameEnd;

  void Awake() override;
  void OnDestroy() override;

  void TapToPlay();
  void StartGame();
  // Ends the round once: the counters, reports and prompts, then the loss panel.
  void EndGame(ResultType resultType);
  // Caught by a chasing shark: the round is over and the scene starts again 3 s later.
  void GameOver();
  void ReloadScene();
  static void GoTOHome();
  bool running() const { return isGameStarted && !isGameOver; }

 private:
  engine::Routine ShowEndPanel();
};

}  // namespace Maulfin2
