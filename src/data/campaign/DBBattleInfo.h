#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// One opponent of a battle's team: a creature id and a fighter level.
struct OpponentEntry {
  int productId = 0;
  int level = 0;
};

// A campaign battle of the game-data file: its map, opponents, map position, rewards and
// background (`bgNo`, the column c1). The catalogue is read once per run, ascending battle_id, and
// handed out shared.
class DBBattleInfo {
 public:
  int battle_id = 0;
  int map_id = 0;
  db::Text battle_name;
  db::Text battle_location;  // "x,y", or "0" without a position
  db::Text fighter_info;     // opponents: "productId,level" pieces joined by ";"
  db::Text colling_time;
  db::Text auto_reward_value;  // idle reward per second, a resource list
  db::Text reward_value;       // reward of a win, a resource list
  db::Text reward_product;
  db::Text loot_value;
  db::Text bgNo;  // background picture number
  db::Text c2, c3, c4, c5, c6, c7, c8, c9;

  static constexpr auto Fields() {
    return std::make_tuple(
        &DBBattleInfo::battle_id, &DBBattleInfo::map_id, &DBBattleInfo::battle_name,
        &DBBattleInfo::battle_location, &DBBattleInfo::fighter_info, &DBBattleInfo::colling_time,
        &DBBattleInfo::auto_reward_value, &DBBattleInfo::reward_value,
        &DBBattleInfo::reward_product, &DBBattleInfo::loot_value, &DBBattleInfo::bgNo,
        &DBBattleInfo::c2, &DBBattleInfo::c3, &DBBattleInfo::c4, &DBBattleInfo::c5,
        &DBBattleInfo::c6, &DBBattleInfo::c7, &DBBattleInfo::c8, &DBBattleInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBBattleInfo>>;

  // Every battle, ascending battle_id (the cache itself, filled when empty).
  static const List& GetAllBattleInfo();
  // The cached battles of one map, ascending battle_id.
  static List GetAllBattleInfo(int _mapId);
  // The cached battle with that id, else a new model with the defaults.
  static std::shared_ptr<DBBattleInfo> GetBattleFromBattleId(int _battle_id);

  // A model with the defaults (ids 0, texts "0", loot_value unset).
  static DBBattleInfo Create();
  bool Init();
  void SetDefaultValue();

  // A model read by battle_id from the player file's "battle_info" (no defaults; last row wins).
  static DBBattleInfo Create(int primarykey);
  bool Init(int primarykey);

  // The opponents of this battle (see ParseOpponentTeam).
  std::vector<OpponentEntry> OpponentTeam(int maxFighters) const;
  // Reads an opponent team text: pieces split on ";" (empty pieces dropped), only the first
  // `maxFighters` pieces considered, and of those every piece of exactly two integers joined by ","
  // kept, in order. Other pieces are skipped with a log line.
  static std::vector<OpponentEntry> ParseOpponentTeam(const std::string& text, int maxFighters);
};
