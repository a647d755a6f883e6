#pragma once

#include <memory>
#include <string>

#include "src/data/db/Column.h"

class DBFighterInfo;

// The battle side of a creature (table my_fighter of the player file): an owned creature's fighter
// (ownership 1) or an opponent generated for the next battle (ownership 2), with its team
// membership per battle type in team_info ("type,inTeam,order" entries joined by ";").
class DBMyFighter {
 public:
  // Fields, in column order (my_fighter).
  int my_fighterid{};
  int my_productid{};
  int productid{};
  int battleid{};
  db::Text fighter_name{};
  int fighter_level{};
  int power{};
  int attack{};
  int defence{};
  int health{};
  int speed{};
  db::Text skills{};
  int energy{};
  int ownership{};
  db::Text team_info{};
  int winloose_count{};
  db::Text equipment{};
  int locked{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  db::Text c6{};
  db::Text c7{};
  db::Text c8{};
  db::Text c9{};
  // The fields in column order, for copies to and from a my_fighter row.
  static constexpr auto Fields() {
    return std::make_tuple(
        &DBMyFighter::my_fighterid, &DBMyFighter::my_productid, &DBMyFighter::productid,
        &DBMyFighter::battleid, &DBMyFighter::fighter_name, &DBMyFighter::fighter_level,
        &DBMyFighter::power, &DBMyFighter::attack, &DBMyFighter::defence, &DBMyFighter::health,
        &DBMyFighter::speed, &DBMyFighter::skills, &DBMyFighter::energy, &DBMyFighter::ownership,
        &DBMyFighter::team_info, &DBMyFighter::winloose_count, &DBMyFighter::equipment,
        &DBMyFighter::locked, &DBMyFighter::c1, &DBMyFighter::c2, &DBMyFighter::c3,
        &DBMyFighter::c4, &DBMyFighter::c5, &DBMyFighter::c6, &DBMyFighter::c7, &DBMyFighter::c8,
        &DBMyFighter::c9);
  }

  static std::shared_ptr<DBMyFighter> Create();
  // Read by my_fighterid (flag true) or my_productid (flag false); no match leaves zeros and absent
  // texts.
  static std::shared_ptr<DBMyFighter> Create(int _primarykey, bool _isMyFighterId);
  bool Init();
  bool Init(int _primarykey, bool _isMyFighterId);

  // Inserts a new row and copies the assigned my_fighterid into the model.
  void InsertIntoDatabase();
  void UpdateDatabase();
  static void DeleteDatabase(int primaryKey);
  static void DeleteAllDatabase();
  // Deletes every opponent row (ownership 2).
  static void DeleteOpponentDatabase();

  void AddFighterInTeam(int _battleType, int _fighterOrder);
  void RemoveFighterFromTeam(int _battleType);
  int GetFighterOrder(int _battleType) const;
  static std::string AddInfoString(const std::string& _strInfoString, const std::string& _strToAdd);
  // The team text after putting `entry` in place of the entry of its battle type (pure form).
  static std::string ReplaceTeamEntry(const std::string& teamInfo, int battleType,
                                      const std::string& entry);

  int GetElementalValue(const DBFighterInfo& fighterInfo) const;
  static int GetElementalValue(int level, const DBFighterInfo& fighterInfo);
  void ShowDBMyFighter() const;
};
