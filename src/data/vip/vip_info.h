/*
 * Declares the VIP level row and the mapping from its members to column names. DBVIPInfo fills its
 * shared list by copying such rows into models, and its by-key read selects on vip_id through the
 * same type.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "vip_info", field for field in column order.
struct vip_info {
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
  // The model exposes this column as dcnatk_bonus, and GetCoinBonus splits its text at the comma.
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  static constexpr const char* kTable = "vip_info";
  // The twenty-three pairs stand in the same order as DBVIPInfo::Fields(). Since c1 has another
  // name in the model, position is what links the two, and a column added or moved here needs the
  // same change there.
  static constexpr auto Columns() {
    return std::make_tuple(
        db::Col("vip_id", &vip_info::vip_id), db::Col("vip_name", &vip_info::vip_name),
        db::Col("vip_reach_points", &vip_info::vip_reach_points),
        db::Col("vip_unlock_bonus", &vip_info::vip_unlock_bonus),
        db::Col("vip_description", &vip_info::vip_description),
        db::Col("battle_reward", &vip_info::battle_reward),
        db::Col("battle_energy", &vip_info::battle_energy),
        db::Col("battle_refill_time", &vip_info::battle_refill_time),
        db::Col("daily_bonus", &vip_info::daily_bonus),
        db::Col("jigsaw_claim_slot", &vip_info::jigsaw_claim_slot),
        db::Col("tevern_spin_slot", &vip_info::tevern_spin_slot),
        db::Col("inapp_pack_chest", &vip_info::inapp_pack_chest),
        db::Col("inapp_bucks", &vip_info::inapp_bucks),
        db::Col("reduced_time", &vip_info::reduced_time), db::Col("c1", &vip_info::c1),
        db::Col("c2", &vip_info::c2), db::Col("c3", &vip_info::c3), db::Col("c4", &vip_info::c4),
        db::Col("c5", &vip_info::c5), db::Col("c6", &vip_info::c6), db::Col("c7", &vip_info::c7),
        db::Col("c8", &vip_info::c8), db::Col("c9", &vip_info::c9));
  }
};
