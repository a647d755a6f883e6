/*
 * Builds the small databases that data-layer tests run on and starts engine runs over them. The
 * constructor writes two game-data files and one player file into a temporary assets folder. Start
 * then points an engine process at that folder and at a separate data folder, which stays in place
 * between runs, so a test can start again and see what the previous run stored.
 */
#include "data/support/DataFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <sstream>

namespace datatest {

// The old file is removed first because the CREATE TABLE statements would fail on tables that
// already exist; removing a file that is not there is no error. The parent folder must exist, as
// SQLite creates files but not folders. Bad SQL throws, and the connection closes on return.
void MakeDatabase(const std::filesystem::path& file, const std::string& sql) {
  std::filesystem::remove(file);
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(sql);
}

// The marker is placed between SQL quotes as it stands, so pass text without an apostrophe.
std::string GameDataSql(const std::string& marker) {
  // Several rows are odd on purpose, so take care when tidying them. Product 2811 has a price with
  // "abc" where the others have a number, and product 2900 has no fighter_info row. In
  // fighter_update, tier 0 with rarity 1 occurs twice, and so does tier 1 with rarity 1 in
  // fighter_evolve; their values lie far apart (1 against 99, 7 against 1000), so a result shows
  // which row was used.
  return "CREATE TABLE marker (markerid INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);"
         "INSERT INTO marker (name) VALUES ('" +
         marker +
         "');"
         "CREATE TABLE product_info (productid INTEGER PRIMARY KEY, catergoryid INTEGER, "
         "product_name TEXT, level "
         "INTEGER, elementid INTEGER, rarity INTEGER, star INTEGER, tier INTEGER, pieces INTEGER, "
         "buy_price TEXT, "
         "sell_price TEXT, levelup_price TEXT, sound INTEGER, description TEXT, c1 TEXT, c2 TEXT, "
         "c3 TEXT, c4 TEXT, "
         "c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT);"
         "INSERT INTO product_info (productid, product_name, level, elementid, rarity, star, tier, "
         "buy_price, c5) "
         "VALUES (2808, 'Reef Shark', 1, 1, 1, 1, 5, '1,100', '101'), (2810, 'Lantern Eel', 5, 2, "
         "2, 2, 5, "
         "'1,300;3,2', '102'), (2850, 'Abyss Ray', 45, 3, 3, 3, 5, '3,50', '103'), (2900, "
         "'Hidden', 48, 1, 1, 1, 5, "
         "'1,1', '101'), (2811, 'Bad Price', 6, 1, 1, 1, 5, '1,abc', '101');"
         "CREATE TABLE fighter_info (productid INTEGER PRIMARY KEY, fighter_name TEXT, power "
         "INTEGER, attack "
         "INTEGER, defence INTEGER, health INTEGER, speed INTEGER, skills TEXT, skill_damage "
         "INTEGER, hit INTEGER, "
         "dodge INTEGER, crit INTEGER, crit_damage INTEGER, armor_break INTEGER, control_immune "
         "INTEGER, "
         "reduce_damage INTEGER, holy_damage INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, "
         "c6 TEXT, c7 TEXT, "
         "c8 TEXT, c9 TEXT);"
         "INSERT INTO fighter_info (productid, fighter_name, power, attack, defence, health, "
         "speed, skills, "
         "skill_damage, c1, c9) VALUES (2808, 'Reefy', 10, 100, 70, 90, 50, '0', 90, 'x1', 'x9'), "
         "(2810, 'Eely', "
         "12, 110, 60, 80, 55, '0', 100, NULL, NULL), (2850, 'Ray', 20, 150, 90, 100, 40, '0', "
         "120, NULL, NULL), "
         "(2811, 'Bad', 1, 1, 1, 1, 1, '0', 1, NULL, NULL);"
         "CREATE TABLE fighter_update (fighter_update_id INTEGER PRIMARY KEY AUTOINCREMENT, tier "
         "INTEGER, rarity "
         "INTEGER, power INTEGER, attack INTEGER, defence INTEGER, health INTEGER, speed INTEGER, "
         "c1 TEXT, c2 TEXT, "
         "c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT);"
         "INSERT INTO fighter_update (tier, rarity, power, attack, defence, health, speed) VALUES "
         "(0, 1, 1, 2, 3, 4, "
         "5), (1, 1, 10, 20, 30, 40, 50), (0, 1, 99, 99, 99, 99, 99);"
         "CREATE TABLE fighter_evolve (fighter_evolve_id INTEGER PRIMARY KEY AUTOINCREMENT, tier "
         "INTEGER, rarity "
         "INTEGER, evolve_price TEXT, level_capacity INTEGER, power INTEGER, attack INTEGER, "
         "defence INTEGER, health "
         "INTEGER, speed INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, "
         "c8 TEXT, c9 TEXT);"
         "INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity, power, attack, "
         "defence, health, "
         "speed) VALUES (0, 1, '4,0', 10, 100, 100, 100, 100, 100), (1, 1, '4,5', 20, 7, 7, 7, 7, "
         "7), (1, 1, "
         "'4,6', 20, 1000, 1000, 1000, 1000, 1000);";
}

// Tests count on these numbers: 500 food under resid 2, and level thresholds 0, 48 and 120 with
// their bonuses. The product, fighter and user tables get no rows here. The shipped schema comes
// last and runs in the same script, so a statement in it that fails, such as creating a table
// already made above, makes the whole setup throw.
std::string PlayerSql() {
  return "CREATE TABLE marker (markerid INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);"
         "INSERT INTO marker (name) VALUES ('player-package');"
         "CREATE TABLE resources (resid INTEGER PRIMARY KEY AUTOINCREMENT, res_name TEXT, "
         "display_name TEXT, amount "
         "INTEGER, capacity INTEGER, bucks_value INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 "
         "TEXT);"
         "INSERT INTO resources (resid, res_name, amount, bucks_value) VALUES (1, 'coins', 1800, "
         "5), (2, 'food', "
         "500, 0), (3, 'bucks', 24, 100), (4, 'evo', 10, 0);"
         "CREATE TABLE my_product (my_productid INTEGER PRIMARY KEY AUTOINCREMENT, productid "
         "INTEGER, screenid "
         "INTEGER, my_name TEXT, time_stamp INTEGER, my_level INTEGER, my_tier INTEGER, my_pieces "
         "INTEGER, cost "
         "TEXT, c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT);"
         "CREATE TABLE my_fighter (my_fighterid INTEGER PRIMARY KEY AUTOINCREMENT, my_productid "
         "INTEGER, productid "
         "INTEGER, battleid INTEGER, fighter_name TEXT, fighter_level INTEGER, power INTEGER, "
         "attack INTEGER, "
         "defence INTEGER, health INTEGER, speed INTEGER, skills TEXT, energy INTEGER, ownership "
         "INTEGER, team_info "
         "TEXT, winloose_count INTEGER, equipment TEXT, locked INTEGER, c1 TEXT, c2 TEXT, c3 TEXT, "
         "c4 TEXT, c5 TEXT, "
         "c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT);"
         "CREATE TABLE users (uid INTEGER PRIMARY KEY AUTOINCREMENT, UDID TEXT, coins INTEGER, "
         "bucks INTEGER, "
         "experience INTEGER, active_screenid INTEGER, level INTEGER, last_visited INTEGER);"
         "CREATE TABLE levels (levelid INTEGER PRIMARY KEY AUTOINCREMENT, experience INTEGER, "
         "bonous_Coins INTEGER, "
         "bonous_bucks INTEGER, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 INTEGER);"
         "INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks) VALUES (1, 0, 0, "
         "0), (2, 48, 10, 1), "
         "(3, 120, 50, 5);" +
         ShippedSql("scores/01-schema-records.sql");
}

// The path is resolved against the source tree, so tests use the same SQL text as the game's
// assets. A file that cannot be opened gives empty text and no exception; the lack then shows up
// later, as missing tables.
std::string ShippedSql(const std::string& file) {
  std::ifstream in(std::filesystem::path(DEEPFIN_SOURCE_DIR) / "assets/db" / file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

DataFolders::DataFolders() : root_("deepfin-data") {
  assets_ = root_.path() / "assets";
  data_ = root_.path() / "data";
  // Must come before the databases are written. The data folder is not created here, so a first
  // start meets a path that does not exist yet.
  std::filesystem::create_directories(assets_);
  // A and B differ in nothing but the marker, so reading that row tells which package a run took
  // its data from.
  MakeDatabase(assets_ / "scores-A.sqlite", GameDataSql("A-package"));
  MakeDatabase(assets_ / "scores-B.sqlite", GameDataSql("B-package"));
  MakeDatabase(assets_ / "scores.sqlite", PlayerSql());
}

// Ends the current run before starting the next, so tests can call it repeatedly. The folders are
// the same each time, and a different version string makes the new run look like an app update
// over existing data. The fixed seed keeps random draws repeatable between runs.
engine::Process& DataFolders::Start(const std::string& version) {
  End();
  engine::ProcessOptions options;
  options.dataDir = data_;
  options.assetsDir = assets_;
  options.appVersion = version;
  options.seed = 7;
  return engine::Process::Start(options);
}

// Does nothing when no run is active, so Start, a test and a fixture's destructor can each call it
// without checking first.
void DataFolders::End() {
  if (engine::Process::Running()) engine::Process::End();
}

}  // namespace datatest
