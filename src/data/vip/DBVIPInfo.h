#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// One VIP level (table vip_info of the game data): the VIP points that reach it and its coin
// bonuses. The rows are stored in ascending vip_reach_points, one per level. The process-wide
// cache allVIPInfo is in storage order and shared: lookups hand out the cached objects.
class DBVIPInfo {
 public:
  // Fields, in column order (vip_info).
  int vip_id{};
  db::Text vip_name{};
  int vip_reach_points{};
  db::Text vip_unlock_bonus{};
  db::Text vip_description{};
  db::Text battle_reward{};
  int battle_energy{};
  int battle_refill_time{};
  int daily_bonus{};
  int jigsaw_claim_slot{};
  int tevern_spin_slot{};
  int inapp_pack_chest{};
  int inapp_bucks{};
  int reduced_time{};
  db::Text dcnatk_bonus{};  // column c1: "sniper,brawl" coin bonus in percent
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // The fields in column order, for copies from a vip_info row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBVIPInfo::vip_id, &DBVIPInfo::vip_name, &DBVIPInfo::vip_reach_points,
        &DBVIPInfo::vip_unlock_bonus, &DBVIPInfo::vip_description, &DBVIPInfo::battle_reward,
        &DBVIPInfo::battle_energy, &DBVIPInfo::battle_refill_time, &DBVIPInfo::daily_bonus,
        &DBVIPInfo::jigsaw_claim_slot, &DBVIPInfo::tevern_spin_slot, &DBVIPInfo::inapp_pack_chest,
        &DBVIPInfo::inapp_bucks, &DBVIPInfo::reduced_time, &DBVIPInfo::dcnatk_bonus, &DBVIPInfo::c2,
        &DBVIPInfo::c3, &DBVIPInfo::c4, &DBVIPInfo::c5, &DBVIPInfo::c6, &DBVIPInfo::c7,
        &DBVIPInfo::c8, &DBVIPInfo::c9);
  }

  using List = std::vector<std::shared_ptr<DBVIPInfo>>;

  // The coin bonuses of a level, in percent; absent when the text is not two numbers.
  struct CoinBonus {
    bool present = false;
    double sniper = 0.0;
    double brawl = 0.0;
  };

  // The cache, filled from the whole table when it is empty; the list itself.
  static List& GetAllVIPInfo();
  // The first cached level with that id, else a new empty model (not cached).
  static std::shared_ptr<DBVIPInfo> GetVIPInfo(int _vip_id);

  static std::shared_ptr<DBVIPInfo> Create();
  bool Init() { return true; }
  // The by-key read on the player file's copy of the table; zeros when there is no such row.
  static std::shared_ptr<DBVIPInfo> Create(int primarykey);
  bool Init(int primarykey);

  // dcnatk_bonus read as "sniper,brawl".
  CoinBonus GetCoinBonus() const;
};
