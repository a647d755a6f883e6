/*
 * Drives campaign progress: loading a map joins its catalogue entries with the player's rows, and
 * a walk over the maps in order finds the battle that is open and unclaimed. The first model of
 * each map is kept in the process-wide state, and later models copy its row pointers, so memory
 * and file have to change together. A claim therefore writes inside one transaction and, on
 * failure, puts the shared objects back. Winning opens the next battle or closes the map, then
 * repeats the walk to refresh the current battle and the number the player's level is derived
 * from.
 */
#include "src/data/campaign/MapData.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/resources/ResourceList.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"

namespace {

int Now() {
  return static_cast<int>(AppDelegate::GetTime());
}

bool IsRunning(const DBMyBattle& battle) {
  return battle.is_unlock == 1 && battle.is_claim == 0;
}

void SetSpareTexts(DBMyMap& map) {
  map.c1 = map.c2 = map.c3 = map.c4 = map.c5 = map.c6 = map.c7 = map.c8 = map.c9 = std::string("0");
}

void SetSpareTexts(DBMyBattle& battle) {
  battle.c1 = battle.c2 = battle.c3 = battle.c4 = battle.c5 = battle.c6 = battle.c7 = battle.c8 =
      battle.c9 = std::string("0");
}

// Find leaves the call without effect when no hooks were set. An exception thrown by a hook lands
// in the handler of ClaimBattleWin and undoes the claim like a failed write.
void ClaimStep(const std::string& step) {
  auto* hooks = core::ProcessSingleton<MapData::Hooks>::Find();
  if (hooks != nullptr && hooks->onClaimStep) hooks->onClaimStep(step);
}

}  // namespace

MapData::State& MapData::GetState() {
  return core::ProcessSingleton<State>::Get();
}

std::shared_ptr<MapData> MapData::Create(int _mapId) {
  auto model = std::make_shared<MapData>();
  model->Init(_mapId);
  return model;
}

bool MapData::Init(int _mapId) {
  mapId = _mapId;
  battleId = 0;
  LoadData();
  return true;
}

std::shared_ptr<MapData> MapData::Create(int _mapId, int _battleId) {
  auto model = std::make_shared<MapData>();
  model->Init(_mapId, _battleId);
  return model;
}

bool MapData::Init(int _mapId, int _battleId) {
  Init(_mapId);
  LoadBattleData(_battleId);
  return true;
}

void MapData::LoadData() {
  auto& state = GetState();
  for (const auto& entry : state.allMapData) {
    if (entry->mapInfo && entry->mapInfo->map_id == mapId) {
      mapInfo = DBMapInfo::GetMapInfo(mapId);
      // The row pointers are copied, not the rows, which is what lets a flag set through this
      // model show in the others of the map.
      myMap = entry->myMap;
      allMyBattle = entry->allMyBattle;
      allBattleInfo = DBBattleInfo::GetAllBattleInfo(mapId);
      return;
    }
  }

  mapInfo = DBMapInfo::GetMapInfo(mapId);
  if (mapInfo->map_id != mapId) {
    // Not a map of the game data: no progress rows are made for it.
    spdlog::error("[campaign] map {} is unknown; no progress rows are created", mapId);
    myMap = std::make_shared<DBMyMap>();
    allBattleInfo.clear();
    allMyBattle.clear();
    return;
  }
  // First load of this map in the run: its rows are created together or not at all.
  db::Transaction tx(DatabaseManager::Player());
  // The map row has to exist before the battle rows are made, because GetCurrentMapId reads it
  // from the file to decide whether the first battle gets a start time.
  myMap = std::make_shared<DBMyMap>(DBMyMap::Create(mapInfo->map_id, false));
  if (myMap->my_mapid == 0) {
    myMap->map_id = mapInfo->map_id;
    myMap->is_unlock = 1;
    myMap->is_claim = 0;
    myMap->number_of_play = 0;
    SetSpareTexts(*myMap);
    myMap->InsertIntoDatabase();
  }
  allBattleInfo = DBBattleInfo::GetAllBattleInfo(mapId);
  allMyBattle.clear();
  CreateMissingBattleRows();
  tx.Commit();
  // Cached only after the commit, so a failed load leaves no entry behind that would make later
  // loads skip creating the rows. The copy shares its row objects with this model.
  state.allMapData.push_back(std::make_shared<MapData>(*this));
}

void MapData::CreateMissingBattleRows() {
  for (std::size_t j = 0; j < allBattleInfo.size(); ++j) {
    const int id = allBattleInfo[j]->battle_id;
    auto row = std::make_shared<DBMyBattle>(DBMyBattle::Create(id, false));
    if (row->my_battleid == 0) {
      row->battleid = id;
      row->is_claim = 0;
      row->number_of_play = 0;
      row->number_of_win = 0;
      SetSpareTexts(*row);
      if (j == 0) {
        row->is_unlock = 1;
        // The time is set only if this is the map being played. If map 1 is unclaimed while map 2
        // is loaded, GetCurrentMapId returns 1 and map 2's first battle stores 0; once map 1 is
        // claimed it returns 2 and the current time is stored.
        row->last_time_collect = GetCurrentMapId() == mapId ? Now() : 0;
      } else {
        row->is_unlock = 0;
        row->last_time_collect = 0;
      }
      row->InsertIntoDatabase();
    } else if (j == 0 && row->is_unlock == 0) {
      row->is_unlock = 1;
      row->last_time_collect = GetCurrentMapId() == mapId ? Now() : 0;
      row->UpdateDatabase();
    }
    // Pushed for found and new rows alike, which keeps allMyBattle index for index with
    // allBattleInfo.
    allMyBattle.push_back(std::move(row));
  }
}

void MapData::LoadBattleData(int _battleId) {
  battleId = _battleId;
  for (std::size_t a = 0; a < allBattleInfo.size(); ++a) {
    if (allBattleInfo[a]->battle_id != battleId) continue;
    battleInfo = allBattleInfo[a];
    myBattle = a < allMyBattle.size()
                   ? allMyBattle[a]
                   : std::make_shared<DBMyBattle>(DBMyBattle::Create(battleId, false));
    return;
  }
}

int MapData::GetBattleIndex(int _battleId) const {
  for (std::size_t i = 0; i < allBattleInfo.size(); ++i)
    if (allBattleInfo[i]->battle_id == _battleId) return static_cast<int>(i);
  return 0;
}

int MapData::GetRunningBattleIndex() const {
  for (std::size_t i = 0; i < allMyBattle.size(); ++i)
    if (IsRunning(*allMyBattle[i])) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<MapData> MapData::GetCurrentMapData(bool updateData) {
  auto& state = GetState();
  if (state.currentMapData && !updateData) return state.currentMapData;
  try {
    for (const auto& map : DBMapInfo::GetAllMapInfo(1)) {
      for (const auto& battle : DBBattleInfo::GetAllBattleInfo(map->map_id)) {
        // Create has a side effect: it makes the missing rows of each map the walk reaches. Maps
        // beyond the current battle are not touched.
        auto model = Create(map->map_id, battle->battle_id);
        if (model->myBattle && IsRunning(*model->myBattle)) {
          state.currentMapData = model;
          return model;
        }
        // With battles 1, 2 and 3 of which 1 and 2 are claimed, the walk stops at 3 and leaves 2
        // here. If the very first battle is running, nothing is assigned and the earlier value
        // stays.
        state.lastCompleteBattleNumber = battle->battle_id;
      }
    }
  } catch (const SQLite::Exception& e) {
    // A map's progress rows could not be made (a damaged player file): no battle is offered.
    spdlog::error("[campaign] looking for the current battle failed: {}", e.what());
    return nullptr;
  }
  // The campaign is finished: no battle is current any more, so no caller can select (and be paid
  // again for) a battle that was already won.
  state.currentMapData.reset();
  return nullptr;
}

int MapData::GetLastCompleteBattleNumber() {
  // Called for its side effect: without a kept current battle it walks the campaign and so fills
  // the number returned below.
  GetCurrentMapData(false);
  return GetState().lastCompleteBattleNumber;
}

int MapData::GetCurrentMapId() {
  for (const auto& map : DBMapInfo::GetAllMapInfo(1)) {
    // Queries the file instead of loading the map, so no rows are created. A map without a row
    // reads as is_unlock 0 and is passed over.
    const DBMyMap row = DBMyMap::Create(map->map_id, false);
    if (row.is_unlock == 1 && row.is_claim == 0) return map->map_id;
  }
  return 0;
}

std::shared_ptr<MapData> MapData::getLastCompleteMapData() {
  const auto maps = DBMapInfo::GetAllMapInfo(1);
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const auto battles = DBBattleInfo::GetAllBattleInfo(maps[i]->map_id);
    for (std::size_t j = 0; j < battles.size(); ++j) {
      auto model = Create(maps[i]->map_id, battles[j]->battle_id);
      if (!model->myBattle || !IsRunning(*model->myBattle)) continue;
      // Inside a map the predecessor is the battle one index lower; for a map's first battle it is
      // the last battle of the map before. With battles 1 to 3 in one map and 4 to 5 in the next,
      // a running 4 gives 3.
      if (j > 0) return Create(maps[i]->map_id, battles[j - 1]->battle_id);
      if (i > 0) {
        const auto previous = DBBattleInfo::GetAllBattleInfo(maps[i - 1]->map_id);
        if (!previous.empty()) return Create(maps[i - 1]->map_id, previous.back()->battle_id);
      }
    }
  }
  return nullptr;
}

void MapData::MarkMapComplete(int id) {
  auto model = Create(id);
  model->myMap->is_unlock = 1;
  model->myMap->is_claim = 1;
  model->myMap->UpdateDatabase();
}

void MapData::SetCompleteMapDataToBattle(int totalBattleNumber, bool isScorebarUpdate) {
  try {
    CompleteFirstBattles(totalBattleNumber);
  } catch (const std::exception& e) {
    // Nothing reached the file; the run's shared row objects are dropped so that the next load
    // reads the rows as they are on disk.
    spdlog::error("[campaign] completing {} battles failed: {}", totalBattleNumber, e.what());
    GetState() = State{};
  }
}

void MapData::CompleteFirstBattles(int totalBattleNumber) {
  db::Transaction tx(DatabaseManager::Player());
  int remaining = totalBattleNumber;
  bool done = remaining <= 0;
  for (const auto& map : DBMapInfo::GetAllMapInfo(1)) {
    if (done) break;
    const auto battles = DBBattleInfo::GetAllBattleInfo(map->map_id);
    for (std::size_t j = 0; j < battles.size() && !done; ++j) {
      auto model = Create(map->map_id, battles[j]->battle_id);
      model->myBattle->is_unlock = 1;
      model->myBattle->is_claim = 1;
      model->myBattle->last_time_collect = Now();
      model->myBattle->UpdateDatabase();
      // The target is an index within this map, as remaining shrinks by each finished map's size.
      // With three battles per map and a total of 4, the first map never matches and leaves
      // remaining 1, so index 0 of the second map ends the loop and index 1 is opened. A total of
      // 3 matches at index 2 and completes the first map instead.
      if (static_cast<int>(j) != remaining - 1) continue;
      done = true;
      if (j + 1 == battles.size()) {
        MarkMapComplete(map->map_id);
      } else {
        auto next = Create(map->map_id, battles[j + 1]->battle_id);
        next->myBattle->is_unlock = 1;
        next->myBattle->is_claim = 0;
        next->myBattle->last_time_collect = Now();
        next->myBattle->UpdateDatabase();
      }
    }
    if (done) break;
    remaining -= static_cast<int>(battles.size());
    MarkMapComplete(map->map_id);
  }
  // Walking before the commit puts rows created for a newly reached map into the same transaction
  // as the claims.
  GetCurrentMapData(true);
  tx.Commit();
}

BattleWinResult MapData::ClaimBattleWin(const std::string& rewardText) {
  BattleWinResult result;
  if (!myBattle || !battleInfo || myBattle->is_unlock != 1 || myBattle->is_claim != 0) {
    spdlog::warn("[campaign] battle {} of map {} is not open for a claim; nothing is paid",
                 battleId, mapId);
    return result;
  }
  // The reward is read before anything is written; an unreadable list pays nothing (logged) but
  // does not hold up the campaign.
  bool payReward = false;
  // A text without pieces means no reward and is not worth a log line, so it never gets to
  // ParseOrLog.
  if (!AppDelegate::ComponentsSeparatedByString(rewardText, ";").empty())
    payReward = ResourceList::ParseOrLog(rewardText, "battle reward").has_value();

  // What the run holds now, put back if the claim does not reach the file.
  const State stateBefore = GetState();
  // The saved State holds only pointers to these rows, so their contents need copies of their own.
  const DBMyMap mapBefore = *myMap;
  const DBMyBattle battleBefore = *myBattle;
  std::vector<DBMyBattle> battlesBefore;
  for (const auto& row : allMyBattle) battlesBefore.push_back(*row);
  auto& app = AppDelegate::sharedManager();
  const std::shared_ptr<DBUserInfo> user = app.userInfo;
  const std::optional<DBUserInfo> userBefore =
      user ? std::optional<DBUserInfo>(*user) : std::nullopt;

  try {
    db::Transaction tx(DatabaseManager::Player());
    if (payReward && !ResourcesData::sharedManager().AddResource(rewardText))
      throw std::runtime_error("the reward was not saved");
    ClaimStep("reward");
    // Has to come before AdvanceAfterWin, whose walk would otherwise stop at this same battle
    // again.
    myBattle->is_claim = 1;
    myBattle->UpdateDatabase();
    ClaimStep("claim");
    AdvanceAfterWin(result);
    ClaimStep("campaign");
    // Relies on the walk just done: after winning battle 7 with battle 8 now open, the last one
    // passed is 7 and the level becomes 8.
    result.level = GetLastCompleteBattleNumber() + 1;
    if (app.isVillageLevelBattleLevelSame && user)
      result.levelFood = user->UpdateLevel(result.level, true);
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[campaign] claim of battle {} failed, nothing changed: {}", battleId, e.what());
    // The old values are assigned into the existing objects, not swapped in as new ones, so other
    // models holding the same pointers see them too. The transaction object is already destroyed
    // here, so the wallet reload below comes after it has ended.
    GetState() = stateBefore;
    *myMap = mapBefore;
    *myBattle = battleBefore;
    for (std::size_t i = 0; i < allMyBattle.size(); ++i) *allMyBattle[i] = battlesBefore[i];
    if (user && userBefore) *user = *userBefore;
    ResourcesData::sharedManager().LoadData();
    // A fresh result is returned because AdvanceAfterWin may already have filled in parts of the
    // other one.
    return BattleWinResult{};
  }
  result.claimed = true;
  return result;
}

void MapData::AdvanceAfterWin(BattleWinResult& result) {
  for (std::size_t i = 0; i < allMyBattle.size(); ++i) {
    auto& row = *allMyBattle[i];
    // Picks the first locked battle of the map, not simply the one after the claimed battle:
    // unlock flags 1, 1, 0, 0 give index 2.
    if (row.is_unlock != 0) continue;
    row.is_unlock = 1;
    row.last_time_collect = Now();
    row.UpdateDatabase();
    result.newUnlockingBattleIndex = static_cast<int>(i);
    GetCurrentMapData(true);
    return;
  }
  // No battle of the map was locked: the map is complete.
  myMap->is_unlock = 1;
  myMap->is_claim = 1;
  myMap->UpdateDatabase();
  result.mapCompleted = true;
  // The map's claim has to be written first, since the walk may load the following map and
  // GetCurrentMapId then has to see this one as finished.
  GetCurrentMapData(true);
  if (const auto next = DBMyMap::GetNextUnlockMyMap()) {
    // Create is what matters here: it loads the map and makes its missing rows. The index is only
    // logged.
    const auto nextMap = Create(next->map_id);
    Log::L("mapData " + std::to_string(nextMap->GetRunningBattleIndex()));
  }
}
