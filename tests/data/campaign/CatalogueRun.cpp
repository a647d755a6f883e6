/*
 * Builds throwaway SQLite files from SQL text and runs the game on them. The schema functions
 * return strings of complete CREATE TABLE statements, the caller's INSERT rows are appended, and
 * the result is written into an assets folder. Start then launches the process with that folder
 * and a separate data folder, which keeps its contents from one start to the next. QueryInt looks
 * at the player file from outside the game, so a test can tell saved state from state held in
 * memory.
 */
#include "data/campaign/CatalogueRun.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace catalogue_test {

namespace {

// The text is pasted between BEGIN and COMMIT, so its last statement must end with a semicolon or
// COMMIT would run into it. One transaction means the file gets all the rows or none. Bad SQL
// throws out of the CatalogueRun constructor. The connection closes on return, before a run can
// open the file.
void MakeDatabase(const std::filesystem::path& file, const std::string& sql) {
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("BEGIN;" + sql + "COMMIT;");
}

// Has no comma at either end: the text before it must end in a comma and the text after it must
// close the table. Tables whose c columns differ in type or number, such as products_land, spell
// them out instead.
const char* kSpare9 =
    "c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT";

std::string MapInfo() {
  return std::string(
             "CREATE TABLE map_info (map_id INTEGER PRIMARY KEY AUTOINCREMENT, map_name TEXT, "
             "category INTEGER, probability TEXT, reward_value TEXT, time_revive TEXT, "
             "reward_product TEXT, ") +
         kSpare9 + ");";
}

// No foreign key ties map_id to map_info, so rows may be inserted in either order and a battle may
// name a map that has no row.
std::string BattleInfo() {
  return std::string(
             "CREATE TABLE battle_info (battle_id INTEGER PRIMARY KEY AUTOINCREMENT, map_id "
             "INTEGER, battle_name TEXT, battle_location TEXT, fighter_info TEXT, colling_time "
             "TEXT, auto_reward_value TEXT, reward_value TEXT, reward_product TEXT, loot_value "
             "TEXT, ") +
         kSpare9 + ");";
}

std::string ElementFactor() {
  return "CREATE TABLE element_factor (eleid INTEGER PRIMARY KEY AUTOINCREMENT, elementid1 "
         "INTEGER, elementid2 INTEGER, factor REAL, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT);";
}

std::string FarmInfo() {
  return std::string(
             "CREATE TABLE farm_info (farm_id INTEGER PRIMARY KEY, farm_name TEXT, farm_type "
             "INTEGER, level_id INTEGER, tilex INTEGER, tiley INTEGER, buy_price TEXT, buy_time "
             "TEXT, collect_amount TEXT, experience INTEGER, sell_price TEXT, farm_factor TEXT, "
             "update_info TEXT, ") +
         kSpare9 + ");";
}

}  // namespace

// The chain starts with a std::string, which is what lets the literals after it be joined with +.
// A column added to one of the four shared tables reaches the player file too, because
// PlayerSchema calls the same helpers.
std::string GameDataSchema() {
  return MapInfo() + BattleInfo() + ElementFactor() + FarmInfo() +
         "CREATE TABLE quest_info (quest_id INTEGER PRIMARY KEY, quest_name TEXT, "
         "quest_description TEXT, quest_end_decription TEXT, quest_type INTEGER, quest_step TEXT, "
         "quest_product TEXT, quest_level INTEGER, quest_order INTEGER, quest_reward TEXT, "
         "disable INTEGER, " +
         kSpare9 +
         ");"
         "CREATE TABLE fighter_info (productid INTEGER PRIMARY KEY, fighter_name TEXT, power "
         "INTEGER, attack INTEGER, defence INTEGER, health INTEGER, speed INTEGER, skills TEXT, "
         "skill_damage INTEGER, hit INTEGER, dodge INTEGER, crit INTEGER, crit_damage INTEGER, "
         "armor_break INTEGER, control_immune INTEGER, reduce_damage INTEGER, holy_damage "
         "INTEGER, " +
         kSpare9 + ");";
}

// Besides the shared tables this holds the player's progress. Column spelling varies: my_map uses
// map_id but my_battle uses battleid, without the underscore, and queries passed to QueryInt must
// follow that.
std::string PlayerSchema() {
  return MapInfo() + BattleInfo() + ElementFactor() + FarmInfo() +
         "CREATE TABLE my_map (my_mapid INTEGER PRIMARY KEY AUTOINCREMENT, map_id INTEGER, "
         "is_unlock INTEGER, is_claim INTEGER, number_of_play INTEGER, " +
         kSpare9 +
         ");"
         "CREATE TABLE my_battle (my_battleid INTEGER PRIMARY KEY AUTOINCREMENT, battleid "
         "INTEGER, is_unlock INTEGER, is_claim INTEGER, last_time_collect INTEGER, "
         "number_of_play INTEGER, number_of_win INTEGER, " +
         kSpare9 +
         ");"
         "CREATE TABLE my_quest (my_quest_id INTEGER PRIMARY KEY AUTOINCREMENT, quest_id INTEGER, "
         "quest_current_step INTEGER, quest_status TEXT, " +
         kSpare9 +
         ");"
         "CREATE TABLE my_farm (my_farmid INTEGER PRIMARY KEY AUTOINCREMENT, farm_id INTEGER, "
         "screenid INTEGER, my_level INTEGER, tilex INTEGER, tiley INTEGER, time_stamp INTEGER, "
         "food_id INTEGER, my_humanId INTEGER, " +
         kSpare9 +
         ");"
         "CREATE TABLE products_land (products_landid INTEGER PRIMARY KEY, elementid INTEGER, "
         "land_name TEXT, build_time INTEGER, level_id INTEGER, buy_coins INTEGER, buy_bucks "
         "INTEGER, sell_coins INTEGER, sell_bucks INTEGER, tilex INTEGER, tiley INTEGER, "
         "product_limit INTEGER, experience INTEGER, c1 INTEGER, c2 INTEGER, c3 TEXT, c4 TEXT, "
         "c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT);"
         "CREATE TABLE my_products_land (my_product_landid INTEGER PRIMARY KEY AUTOINCREMENT, "
         "product_landid INTEGER, my_productid TEXT, screenid INTEGER, timestamp INTEGER, tilex "
         "INTEGER, tiley INTEGER, land_level INTEGER, last_time_coin_collection TEXT, c2 TEXT, "
         "c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT);"
         "CREATE TABLE weapons (weaponid INTEGER PRIMARY KEY AUTOINCREMENT, weapon_name TEXT, "
         "type INTEGER, unlock_level INTEGER, prices TEXT, attacks TEXT, " +
         kSpare9 +
         ");"
         "CREATE TABLE my_fighter (my_fighterid INTEGER PRIMARY KEY AUTOINCREMENT, my_productid "
         "INTEGER, productid INTEGER, battleid INTEGER, fighter_name TEXT, fighter_level INTEGER, "
         "power INTEGER, attack INTEGER, defence INTEGER, health INTEGER, speed INTEGER, skills "
         "TEXT, energy INTEGER, ownership INTEGER, team_info TEXT, winloose_count INTEGER, "
         "equipment TEXT, locked INTEGER, " +
         kSpare9 +
         ");"
         "CREATE TABLE resources (resid INTEGER PRIMARY KEY AUTOINCREMENT, res_name TEXT, "
         "display_name TEXT, amount INTEGER, capacity INTEGER, bucks_value INTEGER, c1 TEXT, c2 "
         "TEXT, c3 TEXT, c4 TEXT, c5 TEXT);"
         "CREATE TABLE users (uid INTEGER PRIMARY KEY AUTOINCREMENT, UDID TEXT, coins INTEGER, "
         "bucks INTEGER, experience INTEGER, active_screenid INTEGER, level INTEGER, last_visited "
         "INTEGER);"
         "CREATE TABLE levels (levelid INTEGER PRIMARY KEY AUTOINCREMENT, experience INTEGER, "
         "bonous_Coins INTEGER, bonous_bucks INTEGER, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 "
         "INTEGER, c5 INTEGER);";
}

// The users row has its own coins and bucks, 1800 and 24, which differ from the 1000 and 10 in
// resources, so a test shows by the number which table a balance came from. The uid is left out
// and SQLite assigns it.
std::string StartingPlayerRows() {
  return "INSERT INTO resources (resid, res_name, amount, bucks_value) VALUES (1, 'coins', 1000, "
         "5), (2, 'food', 100, 0), (3, 'bucks', 10, 100), (4, 'evo', 5, 0);"
         "INSERT INTO users (UDID, coins, bucks, experience, active_screenid, level, "
         "last_visited) VALUES ('deviceUDID', 1800, 24, 0, 1, 1, 0);"
         "INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks) VALUES (1, 0, 0, "
         "0), (2, 48, 0, 0);";
}

// Only the assets folder gets files; the data folder starts empty, as on a first run. Both
// game-data variants receive the same rows, so the catalogue is the same whichever one the run
// picks.
CatalogueRun::CatalogueRun(const std::string& gameDataRows, const std::string& playerRows)
    : root_("deepfin-catalogue") {
  assets_ = root_.path() / "assets";
  data_ = root_.path() / "data";
  std::filesystem::create_directories(assets_);
  std::filesystem::create_directories(data_);
  MakeDatabase(assets_ / "scores-A.sqlite", GameDataSchema() + gameDataRows);
  MakeDatabase(assets_ / "scores-B.sqlite", GameDataSchema() + gameDataRows);
  MakeDatabase(assets_ / "scores.sqlite", PlayerSchema() + playerRows);
}

// The body runs before the members are destroyed, so the run has ended by the time root_ goes
// away.
CatalogueRun::~CatalogueRun() {
  End();
}

// The data folder is not cleared, so a second Start acts as a restart with the player's progress
// in place. The version stays the same so that a restart does not count as an upgrade, and the
// clock begins at the same second in each run.
engine::Process& CatalogueRun::Start() {
  End();
  engine::ProcessOptions options;
  options.dataDir = data_;
  options.assetsDir = assets_;
  options.appVersion = "1.0";
  options.seed = 3;
  options.wallClockStart = 1700000000;
  return engine::Process::Start(options);
}

// The process is global, so this ends whichever run is current, even one started through another
// CatalogueRun. With none running it does nothing.
void CatalogueRun::End() {
  if (engine::Process::Running()) engine::Process::End();
}

// Sees only what the game has committed, since it uses its own connection. The file must already
// exist, because a read-only open does not create it. A NULL column reads as 0, and a stored -1
// looks the same as no row.
int CatalogueRun::QueryInt(const std::string& sql) const {
  SQLite::Database db(playerFile().string(), SQLite::OPEN_READONLY);
  SQLite::Statement s(db, sql);
  return s.executeStep() ? s.getColumn(0).getInt() : -1;
}

}  // namespace catalogue_test
