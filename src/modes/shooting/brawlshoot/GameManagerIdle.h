#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Stillfire {

// The BrawlShoot match: counts the enemies, ends the match once (won by time or by clearing the
// arena, lost at the player's death), reports the end and opens the victory or failure panel.
class GameManagerIdle : public engine::Behaviour {
 public:
  static constexpr const char* kLevelKey = "current_Level_Stillfire";
  static constexpr const char* kTotalGameCountKey = "TotalGameCount";
  static constexpr int kReportedGames = 15;
  static constexpr int kProgressionLevels = 5;
  static constexpr float kZoomFov = 50, kZoomSeconds = 0.5f;
  static constexpr float kShakeWait = 1, kShakeSeconds = 1;  // then the panel
  static constexpr const char* kMapCountKey = "gameCountkeyIdle";

  static GameManagerIdle* Instance();

  bool isBossMode = false;
  bool started = false, gameOver = false;
  int BotCount = 0, BotCountMax = 0;
  std::vector<engine::Vector3> waypoints;
  engine::Handle<engine::GameObject> playerGameObject, gameLeaderBoard;
  // Alternative decorations of the arena, inactive in the scene: one is shown per visit, in turn.
  std::vector<engine::Handle<engine::GameObject>> environmentObjects;
  std::string mapCountKey = kMapCountKey;
  int mapCount = 0;
  engine::Handle<engine::GameObject> backgroundAudio;
  // The outcome that ended the match: set once.
  bool outcomeSet() const { return outcomeSet_; }
  bool won() const { return won_; }

  void win();
  void loose();
  void updateZombieCountBar();
  // Shows this visit's environment and stores the next visit's.
  void GetCurrentEnvironment();
  // The enemies under "Enemies" that play this match (a boss match keeps only its bosses).
  std::vector<engine::GameObject*> MatchEnemies() const;
  static void sendGameEndData(bool win);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void End(bool win);
  bool PlayerDead() const;
  void SendPlayerProgressionData();
  void CountWonLevel();
  engine::Routine GameOver(bool win);

  bool subscribed_ = false;
  bool outcomeSet_ = false;
  bool won_ = false;
};

}  // namespace Stillfire
