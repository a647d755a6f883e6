#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/data/campaign/DBBattleInfo.h"
#include "src/data/campaign/DBMapInfo.h"
#include "src/data/campaign/DBMyBattle.h"
#include "src/data/campaign/DBMyMap.h"

// What a won campaign battle changed (ClaimBattleWin).
struct BattleWinResult {
  bool claimed = false;              // false: the battle was not claimable (nothing was written)
  int newUnlockingBattleIndex = -1;  // index within the map of the battle just unlocked; -1 none
  bool mapCompleted = false;         // the win completed its map
  int level = 0;                     // the player's level after the win
  int levelFood = 0;                 // food the new level paid beside the battle's reward
};

// The player's way through the campaign: a map's catalogue entry and battles joined with the
// player's progress rows, which are created the first time a map is loaded. The campaign is the
// category-1 maps in ascending map_id, each map's battles in ascending battle_id; the current
// battle is the first whose row is unlocked and not claimed.
//
// All models of one map built in one run share the same DBMyMap and DBMyBattle objects, so a flag
// set through one model is seen through every other at once; the code that changes a flag writes
// its row.
class MapData {
 public:
  int mapId = 0;
  int battleId = 0;  // the selected battle; 0 when none was selected
  std::shared_ptr<DBMapInfo> mapInfo;
  std::shared_ptr<DBMyMap> myMap;
  std::shared_ptr<DBBattleInfo> battleInfo;                  // unset when no battle was selected
  std::shared_ptr<DBMyBattle> myBattle;                      // unset when no battle was selected
  std::vector<std::shared_ptr<DBBattleInfo>> allBattleInfo;  // ascending battle_id
  std::vector<std::shared_ptr<DBMyBattle>> allMyBattle;      // index for index with allBattleInfo

  // Process-wide campaign state of the run.
  struct State {
    std::vector<std::shared_ptr<MapData>> allMapData;  // the first model built for each map
    std::shared_ptr<MapData> currentMapData;           // the model of the current battle
    int lastCompleteBattleNumber = -1;  // battle_id of the last battle passed by the latest walk
  };
  static State& GetState();

  // A test seam: called with a step name between the writes of a battle claim.
  struct Hooks {
    std::function<void(const std::string&)> onClaimStep;
  };

  // A model of the map with no battle selected, loaded by LoadData.
  static std::shared_ptr<MapData> Create(int _mapId);
  bool Init(int _mapId);
  // The same, then LoadBattleData(_battleId).
  static std::shared_ptr<MapData> Create(int _mapId, int _battleId);
  bool Init(int _mapId, int _battleId);

  // Loads the map, creating its missing progress rows; loading always opens the first battle.
  void LoadData();
  // Selects a battle of the map; an id that is not one keeps the previous selection.
  void LoadBattleData(int _battleId);
  // Position of the battle in allBattleInfo; 0 when absent.
  int GetBattleIndex(int _battleId) const;
  // Position of the first unlocked and unclaimed battle in allMyBattle; -1 when none.
  int GetRunningBattleIndex() const;

  // The model of the current battle: the kept one unless updateData, else found by a walk over the
  // campaign. None when every campaign battle is claimed.
  static std::shared_ptr<MapData> GetCurrentMapData(bool updateData);
  // GetCurrentMapData(false), then the battle_id of the last battle that walk passed over.
  static int GetLastCompleteBattleNumber();
  // The first category-1 map whose progress row is unlocked and not claimed; 0 when none.
  static int GetCurrentMapId();
  // The model of the battle before the current one; none when there is none.
  static std::shared_ptr<MapData> getLastCompleteMapData();
  // Marks the first totalBattleNumber campaign battles won (in one transaction); the second
  // argument has no effect.
  static void SetCompleteMapDataToBattle(int totalBattleNumber, bool isScorebarUpdate);

  // The campaign side of a won battle, in one transaction with its reward: grants `rewardText` (a
  // resource list; experience entries are skipped by the wallet), claims the selected battle,
  // unlocks the map's next locked battle or completes the map, walks to the new current battle and
  // sets the player's level to the last completed battle id + 1. A battle that is not selected,
  // not unlocked or already claimed pays and changes nothing.
  BattleWinResult ClaimBattleWin(const std::string& rewardText);

 private:
  void CreateMissingBattleRows();
  void AdvanceAfterWin(BattleWinResult& result);
  static void CompleteFirstBattles(int totalBattleNumber);
  static void MarkMapComplete(int mapId);
};
