#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/BrawlResult.h"
#include "src/modes/arena/brawl/ResultType.h"
#include "src/services/networking/GameType.h"

namespace engine {
class GameObject;
}

namespace Tidebrawl {

class PlayerController;
class BotManager;
class RoundTimer;
class HumanSpawner;

class CameraController;

// The Brawl match of the home scene: its start (the player's creature, the bots, the prey shown,
// the game camera, the start report) and its end (the result report, the counters, the result
// screen after 1.5 s). One per arena; ArenaContext keeps the live one.
class GameManager : public engine::Behaviour {
 public:
  static GameManager* Instance();
  static GameManager* SharedManager() { return Instance(); }

  GameType gameType = GameType::Regular;
  bool isGamePaused = false;
  bool isGameStarted = false;
  bool isGameOver = false;
  int TotalGameCount = 1;
  int selectedShark = 0;
  int botKills = 0;  // bots the player killed this match

  // Scene objects.
  engine::Handle<BotManager> botManager;
  engine::Handle<engine::GameObject> NPCContainer, underWaterMap, uiCamera, gameCamera;
  engine::Handle<CameraController> cameraController;
  engine::Handle<RoundTimer> roundTimer;
  engine::Handle<HumanSpawner> humanSpawner;
  engine::Handle<engine::GameObject> playerClone;
  engine::Handle<engine::GameObject> productHolder;     // the home scene's creature stand
  engine::Handle<engine::GameObject> directionalLight;  // the arena's light (the night look)

  // Raised at the very beginning of every match start, and when a match ends (with its result).
  std::vector<std::function<void()>> onGameStart;
  std::vector<std::function<void(const BrawlResult&)>> onGameOver;
  // Raised in the match start once the player's creature is in the arena.
  std::vector<std::function<void()>> onPlayerCreated;

  void StartGame();
  // The first call ends the match; later calls do nothing.
  void GameOver(ResultType resultType);
  void ActivateUnderwater();
  // Reloads the active scene by its build index (nothing in the match calls it).
  void Restart();
  // selectedShark = 2808 (nothing in the match calls it).
  void InitializeLevel();
  void ActivateNPCRenderer();
  // Whether a board key lies in the arena this match.
  bool HasKey() const;
  // The player's controller of the running match, or null.
  PlayerController* player() const;
  // The creatures of the match that are alive, best score first (ties keep bot-list order, the
  // player last among equals).
  std::vector<BrawlResult::Entry> Ranking() const;
  // The same creatures in the same order, without their entries.
  std::vector<PlayerController*> RankedCreatures() const;
  // A creature's name on the ranking ("You" for the player).
  static std::string RankName(const PlayerController& creature);
  // The result of the ended match (empty ranking before the end).
  const BrawlResult& result() const { return result_; }

  static int getBrawlTotalGameCount();
  static int GetTotalBonusGameCount();
  static void UpdateTotalBonusGameCount();
  static void UpdateTotalBrawlGameCount();
  // "TotalGameCount" + 1 (the all-mode count).
  static void UpdateTotalGameCount();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowResult();
  void CreatePlayer();
  void ReportStart() const;
  void ReportEnd(ResultType resultType) const;

  BrawlResult result_;
  // The player's controller as last found on playerClone, kept while it lives there.
  mutable engine::Handle<PlayerController> player_;
};

}  // namespace Tidebrawl
