#pragma once

#include <memory>
#include <string>

#include "src/data/db/Column.h"

// One currency of the wallet (table resources of the player file).
class DBResourceInfo {
 public:
  // Fields, in column order (resources).
  int resid{};
  db::Text res_name{};
  db::Text display_name{};
  int amount{};
  int capacity{};
  int bucks_value{};
  db::Text challenge_time_info{};   // column c1
  db::Text challenge_time_stamp{};  // column c2
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  // The fields in column order, for copies to and from a resources row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBResourceInfo::resid, &DBResourceInfo::res_name, &DBResourceInfo::display_name,
        &DBResourceInfo::amount, &DBResourceInfo::capacity, &DBResourceInfo::bucks_value,
        &DBResourceInfo::challenge_time_info, &DBResourceInfo::challenge_time_stamp,
        &DBResourceInfo::c3, &DBResourceInfo::c4, &DBResourceInfo::c5);
  }

  static std::shared_ptr<DBResourceInfo> Create();
  // Reads nothing: a model of zeros (its resid too).
  static std::shared_ptr<DBResourceInfo> Create(int primaryKey);
  bool Init() { return true; }
  int InsertIntoDatabase() const;
  void InsertIntoDataBaseByPK() const;
  void UpdateDatabase() const;
  static void DeleteDatabase(int primarykey);
  // The eleven fields in column order joined by ",".
  std::string CsvOfMyValues() const;
};
