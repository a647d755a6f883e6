#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/breach/ResultType.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Maulfin2 {
class GameUI;
}  // namespace Maulfin2

namespace Reefgulp {

class PlayerControllerFA;
class TimeCounter;

// The evolution round of the scene "ReefgulpIO": started by the player's first touch, ended once
// (the first ending decides the result), its counters and reports, and the end screen 2 s after
// the end. One per scene (Instance()).
class GameManagerFA : public engine::Behaviour {
 public:
  static constexpr float kGameOverUIDelay = 2.0f;
  static constexpr int kDefaultGameDuration = 30;
  static constexpr int kReportedGames = 15;
  static constexpr int kReportedWins = 10;
  static constexpr int BreachLevelStartNo = 10991000;
  static constexpr const char* kTotalGameCount = "TotalGameCount";
  static constexpr const char* kTotalGameCountBreach = "TotalGameCountBreach";
  static constexpr const char* kCompleteGameCountBreach = "CompleteGameCountBreach";
  static constexpr const char* kGamePlayCounter = "gamePlayCounter";

  static GameManagerFA* Instance();

  std::vector<std::function<void(ResultType)>> gameEnd;
  std::vector<std::function<void()>> gameStart;
  engine::Handle<Maulfin2::GameUI> PanelGame;
  ResultType resultType = ResultType::Win;
  engine::Handle<PlayerControllerFA> player;
  engine::Handle<TimeCounter> timeCounter;
  int gameDuration = kDefaultGameDuration;
  bool isGameStarted = false;
  bool isGameOver = false;
  engine::Handle<engine::GameObject> IndicatorUI;

  void Awake() override;
  void OnDestroy() override;

  void StartGame();
  // Ends the round once; later calls are ignored.
  void GameOver(ResultType result);
  void ShowGameOverUI();
  void GoToHome();
  // An ending that raises gameEnd and counts the game without an end screen.
  void EndGame(ResultType result);
  // True from the round's start until it ends (the actors move and eat only then).
  bool running() const { return isGameStarted && !isGameOver; }

  static void UpdateTotalBreachGameCount();
  static int getBreachTotalGameCount();
  static void UpdateTotalGameCount();
  static int GetBreachCompleteCount();
  static void SetBreachCompleteCount(int updatedCount);
  // The Breach level the home screen shows: rounds left through an end screen.
  static void AddGamePlayCounter();

 private:
  void ReportEnd(ResultType result);
  void CountWin();
};

}  // namespace Reefgulp
