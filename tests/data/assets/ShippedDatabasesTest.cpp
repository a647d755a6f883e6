// Checks of the three databases the game ships (built from assets/db by dbbuilder): the schema the
// table models expect, in the file that holds each table, and the rows the game relies on.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

// ------------------------------------------------------------------ helpers

SQLite::Database Open(const std::string& file) {
  // Read-only, so a test cannot alter the shipped file, and a missing file raises an exception
  // instead of being created as an empty database.
  return SQLite::Database((testsupport::AssetsDir() / file).string(), SQLite::OPEN_READONLY);
}

// Keeps empty pieces, so that callers can reject them: "a;;b" gives three pieces and ";" gives two
// empty ones. An empty text gives no pieces at all, which callers see as an empty list.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) parts.push_back(part);
  // getline reports no last piece when the text ends with the separator, so it is added here.
  // Without it "1,5;" would look like a well-formed list of one entry.
  if (!text.empty() && text.back() == sep) parts.emplace_back();
  return parts;
}

// Accepts a text only if the number uses all of it: "12x" stops after two of three characters and
// gives nothing. Text without a number, or with one too large for int, makes stoi throw, and that
// gives nothing too.
std::optional<int> ParseInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t used = 0;
  try {
    const int value = std::stoi(text, &used);
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

using Pairs = std::vector<std::pair<int, int>>;

// A resource list "id,amount;id,amount": every entry exactly two integers, nothing empty.
std::optional<Pairs> ParseResourceList(const std::string& text) {
  // "1,100;4,5" gives (1,100) and (4,5), in the order of the text. A trailing ";" adds an empty
  // entry with no parts, so the whole list is rejected.
  Pairs pairs;
  for (const auto& entry : Split(text, ';')) {
    const auto parts = Split(entry, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto id = ParseInt(parts[0]);
    const auto amount = ParseInt(parts[1]);
    if (!id || !amount) return std::nullopt;
    pairs.emplace_back(*id, *amount);
  }
  // An empty text has no entries to fail on, so it is refused here; a column that parses therefore
  // holds at least one pair.
  if (pairs.empty()) return std::nullopt;
  return pairs;
}

// One bad piece empties the whole result: "3,x,5" gives {} and not {3, 5}. Callers see a malformed
// list as a wrong size or as an empty one, and an empty text looks the same to them.
std::vector<int> ParseIntList(const std::string& text, char sep) {
  std::vector<int> out;
  for (const auto& piece : Split(text, sep)) {
    const auto value = ParseInt(piece);
    if (!value) return {};
    out.push_back(*value);
  }
  return out;
}

// Reads the first column of each row, in the order the query returns them; queries whose order
// matters must ask for it themselves.
std::vector<int> IntColumn(SQLite::Database& db, const char* sql) {
  std::vector<int> out;
  SQLite::Statement q(db, sql);
  while (q.executeStep()) out.push_back(q.getColumn(0).getInt());
  return out;
}

// A NULL becomes the text "<null>", which no number or list parser here accepts. A missing price
// therefore fails its check instead of passing as an empty string.
std::vector<std::string> TextColumn(SQLite::Database& db, const char* sql) {
  std::vector<std::string> out;
  SQLite::Statement q(db, sql);
  while (q.executeStep())
    out.push_back(q.getColumn(0).isNull() ? "<null>" : q.getColumn(0).getString());
  return out;
}

// Every row of a query as text, one string per row.
std::vector<std::string> Rows(SQLite::Database& db, const char* sql) {
  std::vector<std::string> out;
  SQLite::Statement q(db, sql);
  while (q.executeStep()) {
    std::string row;
    for (int i = 0; i < q.getColumnCount(); ++i) {
      row += q.getColumn(i).isNull() ? "<null>" : q.getColumn(i).getString();
      // Each value is followed by a bar, the last one included, so a row of 2317 and 40 reads
      // "2317|40|". Expected rows written by hand need the closing bar as well.
      row += '|';
    }
    out.push_back(row);
  }
  return out;
}

// Two listings of a table agree; on a difference, names the first row that differs.
void ExpectSameRows(const std::vector<std::string>& expected,
                    const std::vector<std::string>& actual, const std::string& what) {
  EXPECT_EQ(expected.size(), actual.size()) << what << ": row count";
  // Runs to the shorter length, so listings of different size can still be compared without
  // reading past the end; the count above already reports the difference.
  for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
    if (expected[i] != actual[i]) {
      ADD_FAILURE() << what << ": row " << i << " is " << actual[i] << ", expected " << expected[i];
      // Stops at the first difference, since one missing row shifts all later ones and would
      // report each of them.
      return;
    }
  }
}

// ------------------------------------------------------------------ expected schema

// Columns as "name TYPE, ..." with I integer, T text, R real; "cA..cB T" stands for cA to cB.
struct TableSpec {
  const char* name;
  const char* columns;
};

// This spec and the five after it are named because both table lists below use them: one edit
// changes what is expected of the game-data files and of the player file.
const TableSpec kBattleInfo{
    "battle_info",
    "battle_id I, map_id I, battle_name T, battle_location T, fighter_info T, "
    "colling_time T, auto_reward_value T, reward_value T, reward_product T, "
    "loot_value T, c1..c9 T"};
const TableSpec kElementFactor{"element_factor",
                               "eleid I, elementid1 I, elementid2 I, factor R, c1..c5 T"};
const TableSpec kFarmInfo{"farm_info",
                          "farm_id I, farm_name T, farm_type I, level_id I, tilex I, tiley I, "
                          "buy_price T, buy_time T, collect_amount T, experience I, sell_price T, "
                          "farm_factor T, update_info T, c1..c9 T"};
const TableSpec kMapInfo{"map_info",
                         "map_id I, map_name T, category I, probability T, reward_value T, "
                         "time_revive T, reward_product T, c1..c9 T"};
const TableSpec kVipInfo{
    "vip_info",
    "vip_id I, vip_name T, vip_reach_points I, vip_unlock_bonus T, "
    "vip_description T, battle_reward T, battle_energy I, battle_refill_time I, "
    "daily_bonus I, jigsaw_claim_slot I, tevern_spin_slot I, inapp_pack_chest I, "
    "inapp_bucks I, reduced_time I, c1..c9 T"};
const TableSpec kUserEvents{
    "user_events",
    "eventid I, type I, name T, price T, userlevel I, numberofsession I, "
    "totalgametime I, currentsessiontime I, firstinstall I, gems I, coins I, "
    "food I, energy I, devicetype T, os T, fbid T, guildid T, appversion T, "
    "currency T, language T, country T, validated I, history T, datastatus I, "
    "c1..c9 T"};

// Lists the complete set of tables for both game-data files. The schema test compares in both
// directions, so a table added to the files must be added here, and its columns must stand in
// their stored order.
const std::vector<TableSpec> kGameDataTables = {
    kBattleInfo,
    kElementFactor,
    kFarmInfo,
    kMapInfo,
    kVipInfo,
    kUserEvents,
    {"product_info",
     "productid I, catergoryid I, product_name T, level I, elementid I, rarity I, star I, tier I, "
     "pieces I, buy_price T, sell_price T, levelup_price T, sound I, description T, c1..c9 T"},
    {"fighter_info",
     "productid I, fighter_name T, power I, attack I, defence I, health I, speed I, skills T, "
     "skill_damage I, hit I, dodge I, crit I, crit_damage I, armor_break I, control_immune I, "
     "reduce_damage I, holy_damage I, c1..c9 T"},
    {"fighter_update",
     "fighter_update_id I, tier I, rarity I, power I, attack I, defence I, health I, speed I, "
     "c1..c9 T"},
    {"fighter_evolve",
     "fighter_evolve_id I, tier I, rarity I, evolve_price T, level_capacity I, power I, attack I, "
     "defence I, health I, speed I, c1..c9 T"},
    {"quest_info",
     "quest_id I, quest_name T, quest_description T, quest_end_decription T, quest_type I, "
     "quest_step T, quest_product T, quest_level I, quest_order I, quest_reward T, disable I, "
     "c1..c9 T"},
};

// The player file's own tables follow the six shared ones. Numbered columns may change type part
// way or start late: "c1..c2 I, c3..c9 T" means two integers and then seven texts, and "c2..c6 T"
// means five texts.
const std::vector<TableSpec> kPlayerTables = {
    kBattleInfo,
    kElementFactor,
    kFarmInfo,
    kMapInfo,
    kVipInfo,
    kUserEvents,
    {"users",
     "uid I, UDID T, coins I, bucks I, experience I, active_screenid I, level I, last_visited I"},
    {"levels", "levelid I, experience I, bonous_Coins I, bonous_bucks I, c1..c5 I"},
    {"screens",
     "screenid I, name T, decorid I, last_fed I, last_cleaned I, last_tapped I, last_loved I"},
    {"resources",
     "resid I, res_name T, display_name T, amount I, capacity I, bucks_value I, c1..c5 T"},
    {"my_product",
     "my_productid I, productid I, screenid I, my_name T, time_stamp I, my_level I, my_tier I, "
     "my_pieces I, cost T, c1..c9 T"},
    {"my_fighter",
     "my_fighterid I, my_productid I, productid I, battleid I, fighter_name T, fighter_level I, "
     "power I, attack I, defence I, health I, speed I, skills T, energy I, ownership I, "
     "team_info T, winloose_count I, equipment T, locked I, c1..c9 T"},
    {"my_map", "my_mapid I, map_id I, is_unlock I, is_claim I, number_of_play I, c1..c9 T"},
    {"my_battle",
     "my_battleid I, battleid I, is_unlock I, is_claim I, last_time_collect I, number_of_play I, "
     "number_of_win I, c1..c9 T"},
    {"my_quest", "my_quest_id I, quest_id I, quest_current_step I, quest_status T, c1..c9 T"},
    {"my_farm",
     "my_farmid I, farm_id I, screenid I, my_level I, tilex I, tiley I, time_stamp I, food_id I, "
     "my_humanId I, c1..c9 T"},
    {"products_land",
     "products_landid I, elementid I, land_name T, build_time I, level_id I, buy_coins I, "
     "buy_bucks I, sell_coins I, sell_bucks I, tilex I, tiley I, product_limit I, experience I, "
     "c1..c2 I, c3..c9 T"},
    {"my_products_land",
     "my_product_landid I, product_landid I, my_productid T, screenid I, timestamp I, tilex I, "
     "tiley I, land_level I, last_time_coin_collection T, c2..c6 T"},
    {"weapons", "weaponid I, weapon_name T, type I, unlock_level I, prices T, attacks T, c1..c9 T"},
    {"skills", "skillid I, skill_name T, type I, unlock_level I, prices T, attacks T, c1..c9 T"},
    {"vip_points", "id I, total I"},
    {"iap_purchases",
     "seq I, transaction_id T, product_id T, inapp_key T, resources T, creature I, noads I, "
     "restored I, state I, received_at I, settled_at I"},
};

// Turns a spec into the (name, type) pairs that SQLite reports. An unknown type letter makes the
// map lookup throw, so a typing error in a spec fails the test instead of being skipped.
std::vector<std::pair<std::string, std::string>> ExpandColumns(const std::string& spec) {
  static const std::map<std::string, std::string> kTypes = {
      {"I", "INTEGER"}, {"T", "TEXT"}, {"R", "REAL"}};
  std::vector<std::pair<std::string, std::string>> out;
  for (auto item : Split(spec, ',')) {
    // Splitting at "," leaves the blank after each comma in front of the name; it must go before
    // the search for the blank that separates name and type.
    item.erase(0, item.find_first_not_of(' '));
    const auto space = item.find(' ');
    const std::string name = item.substr(0, space);
    const std::string type = kTypes.at(item.substr(space + 1));
    const auto dots = name.find("..");
    if (dots == std::string::npos) {
      out.emplace_back(name, type);
      continue;
    }
    // For "c1..c9" the dots stand at position 2: the one character after the "c" gives 1 and the
    // text after the dots gives 9, so c1 to c9 are added. The prefix is taken to be the single
    // letter c.
    const int from = std::stoi(name.substr(1, dots - 1));
    const int to = std::stoi(name.substr(dots + 3));
    for (int i = from; i <= to; ++i) out.emplace_back("c" + std::to_string(i), type);
  }
  return out;
}

struct SchemaCase {
  const char* file;
  // Points at one of the lists above, which live as long as the program, so copies of the case
  // stay valid.
  const std::vector<TableSpec>* tables;
};

class ShippedSchemaTest : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(ShippedSchemaTest, HoldsExactlyTheExpectedTablesAndColumns) {
  auto db = Open(GetParam().file);
  std::set<std::string> expected;
  for (const auto& table : *GetParam().tables) {
    expected.insert(table.name);
    SCOPED_TRACE(table.name);
    std::vector<std::pair<std::string, std::string>> actual;
    std::vector<int> pk;
    // The table name can be bound as a parameter because the table information is read as a
    // function here. A table that does not exist gives no rows.
    SQLite::Statement columns(db, "SELECT name, type, pk FROM pragma_table_info(?)");
    columns.bind(1, table.name);
    while (columns.executeStep()) {
      actual.emplace_back(columns.getColumn(0).getString(), columns.getColumn(1).getString());
      pk.push_back(columns.getColumn(2).getInt());
    }
    EXPECT_EQ(actual, ExpandColumns(table.columns));
    // No rows means the table is missing. Stopping here also keeps front() below from reading an
    // empty list.
    ASSERT_FALSE(pk.empty());
    EXPECT_EQ(pk.front(), 1) << "first column is the primary key";
    // SQLite reports 0 for a column outside the primary key and its position within the key
    // otherwise. With the first column at 1 and all the others at 0, the key is that single
    // column.
    EXPECT_EQ(std::count(pk.begin(), pk.end(), 0), static_cast<long>(pk.size()) - 1);

    SQLite::Statement sql(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    sql.bind(1, table.name);
    ASSERT_TRUE(sql.executeStep());
    // The column information does not tell whether ids are assigned by AUTOINCREMENT, so this is
    // looked up in the stored CREATE statement. The words must stand there in this spelling, with
    // single blanks.
    EXPECT_NE(sql.getColumn(0).getString().find("PRIMARY KEY AUTOINCREMENT"), std::string::npos);
  }
  std::set<std::string> present;
  // SQLite keeps tables of its own, such as the one that tracks AUTOINCREMENT ids, under names
  // starting with "sqlite_"; they are left out before the comparison.
  for (const auto& name : TextColumn(
           db,
           "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
    present.insert(name);
  }
  // Comparing whole sets catches a table too many as well as one too few.
  EXPECT_EQ(present, expected);
}

// "scores-A.sqlite" names its case scores_A.
std::string CaseName(const std::string& file) {
  std::string name = file.substr(0, file.find('.'));
  // Test names may hold letters, digits and underscores only, so the extension is cut off and
  // hyphens are replaced.
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

std::string SchemaCaseName(const ::testing::TestParamInfo<SchemaCase>& p) {
  return CaseName(p.param.file);
}

// Both game-data files are held to the same list, so a schema change has to reach the two of them
// together.
INSTANTIATE_TEST_SUITE_P(Files, ShippedSchemaTest,
                         ::testing::Values(SchemaCase{"scores-A.sqlite", &kGameDataTables},
                                           SchemaCase{"scores-B.sqlite", &kGameDataTables},
                                           SchemaCase{"scores.sqlite", &kPlayerTables}),
                         SchemaCaseName);

// ------------------------------------------------------------------ game-data rows (A and B)

// Creature ids named by the game's features; each must be a catalogue creature.
const std::vector<std::pair<const char*, std::vector<int>>> kNamedCreatures = {
    {"starting creature", {2808}},
    {"store packs", {2844, 2375, 2317, 2358, 2348, 2817, 2887, 2809, 2359}},
    {"store chests", {2865, 2870, 2818, 2831, 2806, 2829, 2823, 2841, 2860, 2862}},
    {"Brawl unlock reward", {2375, 2317, 2864}},
    {"free pass", {2801, 2817, 2337, 2819}},
    {"Sniper rows 0-13", {2808, 2826, 2864, 2817, 2821}},
    {"Sniper cycle",
     {2375, 2317, 2359, 2348, 2817, 2864, 2990, 2819, 2376, 2319, 2406, 2337, 2801,
      2802, 2811, 2822, 2827, 2839, 2857, 2858, 2869, 5878, 5928, 2806, 2818, 2823,
      2829, 2831, 2841, 2860, 2862, 2865, 2870, 2824, 2808, 2826, 2803, 2821, 2358}},
    {"campaign rescue list", {2317, 2813, 2809, 2802, 2338, 2806, 2818, 2869, 2988, 5933}},
};

class GameDataTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Opened anew for each test, as the framework builds a fresh fixture every time.
  SQLite::Database db_ = Open(GetParam());

  std::set<int> Products() {
    const auto ids = IntColumn(db_, "SELECT productid FROM product_info");
    return {ids.begin(), ids.end()};
  }
};

TEST_P(GameDataTest, EveryReferencedCreatureResolves) {
  const auto products = Products();
  const auto fighterIds = IntColumn(db_, "SELECT productid FROM fighter_info");
  // Comparing the two id sets fails on a creature that has just one of its two rows, whichever of
  // them is missing.
  EXPECT_EQ(std::set<int>(fighterIds.begin(), fighterIds.end()), products)
      << "every creature needs both its product_info and its fighter_info row";
  for (const auto& [feature, ids] : kNamedCreatures) {
    for (int id : ids) EXPECT_TRUE(products.count(id)) << feature << ": " << id;
  }

  SQLite::Statement battles(db_, "SELECT battle_id, fighter_info FROM battle_info");
  while (battles.executeStep()) {
    // An opponent list has the form "id,number;id,number" with one to six entries: "2808,3;2375,5"
    // names two opponents. An empty text splits into no pieces and fails the lower bound.
    const auto pieces = Split(battles.getColumn(1).getString(), ';');
    EXPECT_GE(pieces.size(), 1u);
    EXPECT_LE(pieces.size(), 6u) << "battle " << battles.getColumn(0).getInt();
    for (const auto& piece : pieces) {
      const auto pair = ParseIntList(piece, ',');
      // Must stop the test on failure, because the next lines read both halves of the pair.
      ASSERT_EQ(pair.size(), 2u) << "battle " << battles.getColumn(0).getInt() << ": " << piece;
      EXPECT_TRUE(products.count(pair[0])) << "opponent " << pair[0];
      EXPECT_GE(pair[1], 1);
    }
  }
  for (const auto& steps :
       TextColumn(db_, "SELECT quest_step FROM quest_info WHERE quest_type = 101")) {
    // A malformed step list comes back empty and is passed over here;
    // QuestsAndVipLevelsAreWellFormed is the test that rejects it.
    for (int id : ParseIntList(steps, ';'))
      EXPECT_TRUE(products.count(id)) << "quest creature " << id;
  }
}

TEST_P(GameDataTest, CreaturesStayInTheirBandsAndRanges) {
  SQLite::Statement q(
      db_, "SELECT productid, level, elementid, rarity, star, tier, c5 FROM product_info");
  // Counts creatures of level 41 to 47, so the test can tell after the loop that this band is not
  // empty. Levels up to 40 are the market band that the starting creature must belong to.
  int jigsawPrizes = 0;
  while (q.executeStep()) {
    const int id = q.getColumn(0).getInt();
    const int level = q.getColumn(1).getInt();
    SCOPED_TRACE(id);
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 47) << "rows above 47 are never loaded";
    if (level >= 41) ++jigsawPrizes;
    EXPECT_GE(q.getColumn(2).getInt(), 1);
    EXPECT_LE(q.getColumn(2).getInt(), 12);
    EXPECT_GE(q.getColumn(3).getInt(), 1);
    EXPECT_LE(q.getColumn(3).getInt(), 5);
    EXPECT_GE(q.getColumn(4).getInt(), 1);
    EXPECT_LE(q.getColumn(4).getInt(), 5);
    EXPECT_GE(q.getColumn(5).getInt(), 0);
    EXPECT_LE(q.getColumn(5).getInt(), 5);
    // c5 is a text column that has to hold a whole number from 101 to 105. The parse must succeed
    // before the range checks use its value.
    const auto weapon = ParseInt(q.getColumn(6).getString());
    ASSERT_TRUE(weapon);
    EXPECT_GE(*weapon, 101);
    EXPECT_LE(*weapon, 105);
  }
  EXPECT_GT(jigsawPrizes, 0) << "the jigsaw needs prizes of level 41 to 47";

  SQLite::Statement start(db_, "SELECT level FROM product_info WHERE productid = 2808");
  ASSERT_TRUE(start.executeStep()) << "the starting creature 2808";
  EXPECT_LE(start.getColumn(0).getInt(), 40) << "the starting creature is a market creature";

  for (const auto& skills : TextColumn(db_, "SELECT skills FROM fighter_info")) {
    // A skill text such as "5,8,2" must give exactly three numbers; a bad piece empties the list,
    // so its size becomes 0 and fails as well.
    EXPECT_EQ(ParseIntList(skills, ',').size(), 3u) << skills;
  }
}

TEST_P(GameDataTest, GrowthRowsCoverEveryTierOfEveryRarityInUse) {
  // Takes the rarities from the creatures themselves, so a rarity that first appears in
  // product_info needs its growth rows at once, while one that no creature has is not asked for.
  for (int rarity : IntColumn(db_, "SELECT DISTINCT rarity FROM product_info")) {
    SCOPED_TRACE(rarity);
    SQLite::Statement updates(db_,
                              "SELECT tier FROM fighter_update WHERE rarity = ? ORDER BY tier");
    updates.bind(1, rarity);
    std::vector<int> tiers;
    while (updates.executeStep()) tiers.push_back(updates.getColumn(0).getInt());
    // Exact equality rules out gaps, repeated tiers and tiers above 5 in one step.
    EXPECT_EQ(tiers, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    SQLite::Statement evolves(db_,
                              "SELECT tier, level_capacity, evolve_price FROM fighter_evolve WHERE "
                              "rarity = ? ORDER BY tier");
    evolves.bind(1, rarity);
    int expectedTier = 0;
    // Starts at 0, so the tier-0 capacity must be positive and each later one larger than the one
    // before; two equal capacities fail.
    int lastCapacity = 0;
    while (evolves.executeStep()) {
      const int tier = evolves.getColumn(0).getInt();
      EXPECT_EQ(tier, expectedTier++);
      EXPECT_GT(evolves.getColumn(1).getInt(), lastCapacity) << "capacity rises with the tier";
      lastCapacity = evolves.getColumn(1).getInt();
      const auto price = ParseResourceList(evolves.getColumn(2).getString());
      ASSERT_TRUE(price) << evolves.getColumn(2).getString();
      // The price of tier 0 must still parse, but it needs no material entry: the charge rules
      // start with tier 1.
      if (tier == 0) continue;
      // Optional, so that a missing entry differs from an amount of 0. For "1,200;4,200" both
      // become 200 and agree; for "4,200" alone the coins stay unset and the comparison below
      // fails.
      std::optional<int> coins;
      std::optional<int> material;
      for (const auto& [id, amount] : *price) {
        if (id == 1) coins = amount;
        if (id == 4) material = amount;
      }
      ASSERT_TRUE(material) << "tier " << tier << ": the evolve charge is the resource-4 entry";
      EXPECT_GT(*material, 0);
      EXPECT_EQ(coins, material) << "the evolve screen shows the coin entry; it must be the charge";
    }
    // After tiers 0 to 5 the counter stands at 6. This catches missing rows at the end, which the
    // comparison inside the loop never sees.
    EXPECT_EQ(expectedTier, 6);
    // Capacities rise, so testing the last one covers them all. A cap of 100 is the highest that
    // fits: its last level-up starts from level 99.
    EXPECT_LE(lastCapacity, 100) << "level-up prices are tabled for levels 0 to 99";
  }
}

// Pairs a query for one text column with the stricter rule some of these columns must follow.
struct ListColumn {
  const char* sql;
  bool singleCoinPair;  // read by screens that show and charge the amount after the comma
};

TEST_P(GameDataTest, EveryPriceAndRewardParses) {
  const std::vector<ListColumn> columns = {
      {"SELECT buy_price FROM product_info", true},
      {"SELECT sell_price FROM product_info", false},
      {"SELECT levelup_price FROM product_info", false},
      {"SELECT evolve_price FROM fighter_evolve", false},
      {"SELECT auto_reward_value FROM battle_info", false},
      {"SELECT reward_value FROM battle_info", false},
      {"SELECT reward_value FROM map_info", false},
      {"SELECT buy_price FROM farm_info", true},
      {"SELECT collect_amount FROM farm_info", false},
      {"SELECT sell_price FROM farm_info", false},
      {"SELECT vip_unlock_bonus FROM vip_info", false},
      {"SELECT battle_reward FROM vip_info", false},
  };
  // The closed set of ids a price or reward may name. A new resource must be added here before any
  // row can use it, and -1 is an accepted id too.
  const std::set<int> resourceIds = {-1, 1, 2, 3, 4};
  for (const auto& column : columns) {
    for (const auto& text : TextColumn(db_, column.sql)) {
      // Names the query and the text in each failure, since the checks below print neither.
      SCOPED_TRACE(std::string(column.sql) + ": " + text);
      const auto pairs = ParseResourceList(text);
      ASSERT_TRUE(pairs);
      for (const auto& [id, amount] : *pairs) {
        EXPECT_TRUE(resourceIds.count(id));
        EXPECT_GE(amount, 0);
      }
      // Such a column must be a single pair with id 1, as in "1,500". With a second entry, or
      // another id in front, a reader of just the amount after the comma would miss part of the
      // price.
      if (column.singleCoinPair) {
        ASSERT_EQ(pairs->size(), 1u);
        EXPECT_EQ(pairs->front().first, 1);
      }
    }
  }
}

TEST_P(GameDataTest, CampaignRunsThroughCategoryOneMapsInOrder) {
  const auto maps =
      IntColumn(db_, "SELECT map_id FROM map_info WHERE category = 1 ORDER BY map_id");
  ASSERT_FALSE(maps.empty());
  SQLite::Statement q(
      db_, "SELECT battle_id, map_id, battle_location, c1 FROM battle_info ORDER BY battle_id");
  // Battles are read in id order and their map id may stay or grow: maps 1, 1, 2 pass, while 1, 2,
  // 1 fails at the third battle.
  int lastMap = 0;
  std::map<int, int> battlesPerMap;
  while (q.executeStep()) {
    SCOPED_TRACE(q.getColumn(0).getInt());
    const int map = q.getColumn(1).getInt();
    EXPECT_GE(map, lastMap) << "battle ids grow from map to map";
    lastMap = map;
    ++battlesPerMap[map];
    EXPECT_EQ(ParseIntList(q.getColumn(2).getString(), ',').size(), 2u);
    EXPECT_TRUE(ParseInt(q.getColumn(3).getString())) << "bgNo";
  }
  // Looking up a map that has no battles adds it with a count of 0, so a campaign map without
  // battles fails here.
  for (int map : maps) EXPECT_GT(battlesPerMap[map], 0) << "map " << map;
}

TEST_P(GameDataTest, QuestsAndVipLevelsAreWellFormed) {
  const std::set<int> types = {101, 102, 103, 104, 105, 106, 107, 108};
  SQLite::Statement quests(db_,
                           "SELECT quest_id, quest_type, quest_step, quest_reward FROM quest_info");
  while (quests.executeStep()) {
    SCOPED_TRACE(quests.getColumn(0).getInt());
    EXPECT_TRUE(types.count(quests.getColumn(1).getInt()));
    // An empty result stands for a missing list as well as for a malformed one, so this one check
    // covers both.
    EXPECT_FALSE(ParseIntList(quests.getColumn(2).getString(), ';').empty());
    EXPECT_FALSE(ParseIntList(quests.getColumn(3).getString(), ';').empty());
  }
  // Groups quests by level and order and returns the groups with more than one quest; an empty
  // listing means that no two quests share a place.
  EXPECT_EQ(
      Rows(db_,
           "SELECT quest_level, quest_order FROM quest_info GROUP BY 1, 2 HAVING COUNT(*) > 1"),
      std::vector<std::string>{})
      << "the catalogue order must be unambiguous";

  int lastPoints = 0;
  int expectedId = 1;
  // Left without ORDER BY on purpose: the ids must come out as 1, 2, 3 and so on in the order a
  // plain read returns them, not merely exist.
  SQLite::Statement vip(db_, "SELECT vip_id, vip_reach_points, c1 FROM vip_info");  // storage order
  while (vip.executeStep()) {
    EXPECT_EQ(vip.getColumn(0).getInt(), expectedId++);
    EXPECT_GT(vip.getColumn(1).getInt(), lastPoints) << "the level walk needs ascending points";
    lastPoints = vip.getColumn(1).getInt();
    const auto bonus = ParseIntList(vip.getColumn(2).getString(), ',');
    EXPECT_EQ(bonus.size(), 2u) << "dcnatk_bonus is sniper,brawl";
  }
  // The counter moves past 1 only if at least one row was read, so an empty table cannot pass
  // unnoticed.
  EXPECT_GT(expectedId, 1);
}

std::string VariantName(const ::testing::TestParamInfo<const char*>& p) {
  return CaseName(p.param);
}

INSTANTIATE_TEST_SUITE_P(Variants, GameDataTest,
                         ::testing::Values("scores-A.sqlite", "scores-B.sqlite"), VariantName);

// Queries listing whole tables in key order, to compare files: the tables the player file copies,
// then the rest of the game data (product_info is compared on its own).
const std::vector<std::pair<const char*, const char*>> kCopiedTables = {
    {"battle_info", "SELECT * FROM battle_info ORDER BY 1"},
    {"element_factor", "SELECT * FROM element_factor ORDER BY 1"},
    {"farm_info", "SELECT * FROM farm_info ORDER BY 1"},
    {"map_info", "SELECT * FROM map_info ORDER BY 1"},
    {"vip_info", "SELECT * FROM vip_info ORDER BY 1"},
};
// Together with kCopiedTables and product_info this covers all eleven tables of kGameDataTables. A
// new game-data table must be added to one of the two lists, or the variants are not compared on
// it.
const std::vector<std::pair<const char*, const char*>> kOtherGameTables = {
    {"user_events", "SELECT * FROM user_events ORDER BY 1"},
    {"fighter_info", "SELECT * FROM fighter_info ORDER BY 1"},
    {"fighter_update", "SELECT * FROM fighter_update ORDER BY 1"},
    {"fighter_evolve", "SELECT * FROM fighter_evolve ORDER BY 1"},
    {"quest_info", "SELECT * FROM quest_info ORDER BY 1"},
};

TEST(ShippedVariantsTest, VariantBDiffersOnlyInTheRewardCreatures) {
  auto a = Open("scores-A.sqlite");
  auto b = Open("scores-B.sqlite");
  for (const auto* tables : {&kCopiedTables, &kOtherGameTables}) {
    for (const auto& [table, sql] : *tables) ExpectSameRows(Rows(a, sql), Rows(b, sql), table);
  }

  // The three creatures left out are those listed as the Brawl unlock reward; all other product
  // rows must be identical in both files.
  const char* kOthers =
      "SELECT * FROM product_info WHERE productid NOT IN (2375, 2317, 2864) ORDER BY 1";
  ExpectSameRows(Rows(a, kOthers), Rows(b, kOthers), "product_info");
  const char* kRewards =
      "SELECT productid, level FROM product_info WHERE productid IN (2375, 2317, 2864) ORDER BY 1";
  // In variant B the three stand at level 40, the top of the market band, and in variant A at some
  // other level. The bars on both sides of 40 make the search match the whole level value.
  EXPECT_EQ(Rows(b, kRewards), (std::vector<std::string>{"2317|40|", "2375|40|", "2864|40|"}));
  for (const auto& row : Rows(a, kRewards)) EXPECT_EQ(row.find("|40|"), std::string::npos) << row;
}

// ------------------------------------------------------------------ player file

TEST(ShippedPlayerFileTest, CopiesOfTheCatalogueMatchTheGameData) {
  auto player = Open("scores.sqlite");
  auto a = Open("scores-A.sqlite");
  // The player file is compared with variant A alone; that is enough for both, because the
  // variants test requires these five tables to be equal in A and B.
  for (const auto& [table, sql] : kCopiedTables)
    ExpectSameRows(Rows(a, sql), Rows(player, sql), table);
}

TEST(ShippedPlayerFileTest, StartsWithTheWalletAndNoProgress) {
  auto player = Open("scores.sqlite");
  auto game = Open("scores-A.sqlite");
  // Also fixes the order in which a plain read returns the four resources.
  EXPECT_EQ(IntColumn(player, "SELECT resid FROM resources"), (std::vector<int>{1, 2, 3, 4}));
  std::map<int, int> wallet;
  SQLite::Statement q(player, "SELECT resid, amount FROM resources");
  while (q.executeStep()) wallet[q.getColumn(0).getInt()] = q.getColumn(1).getInt();
  EXPECT_EQ(wallet[1], 1800);
  EXPECT_EQ(wallet[3], 24);

  // The first evolve of the starting creature: coins charged, and material to match its price.
  SQLite::Statement evolve(game,
                           "SELECT e.evolve_price, e.level_capacity FROM fighter_evolve e "
                           "JOIN product_info p ON p.rarity = e.rarity "
                           "WHERE p.productid = 2808 AND e.tier = 1");
  ASSERT_TRUE(evolve.executeStep());
  const auto price = ParseResourceList(evolve.getColumn(0).getString());
  ASSERT_TRUE(price);
  // Takes the resource-4 entry as the charge, the same entry that the growth test requires to
  // equal the coins. One number can therefore be held against both the coins and the material
  // below.
  int charge = 0;
  for (const auto& [id, amount] : *price) {
    if (id == 4) charge = amount;
  }
  // Level-up coins up to the tier-0 cap of 10: 5 for levels 1-5, 7 for 6-9.
  EXPECT_GE(wallet[1], 5 * 5 + 7 * 4 + charge);
  EXPECT_GE(wallet[4], charge);
  // Food entries of the level-up prices for levels 0-10 add up to 432.
  EXPECT_GE(wallet[2], 432);

  for (const char* empty : {"SELECT COUNT(*) FROM users", "SELECT COUNT(*) FROM my_product",
                            "SELECT COUNT(*) FROM my_fighter", "SELECT COUNT(*) FROM my_map",
                            "SELECT COUNT(*) FROM my_battle", "SELECT COUNT(*) FROM my_quest",
                            "SELECT COUNT(*) FROM my_farm", "SELECT COUNT(*) FROM my_products_land",
                            "SELECT COUNT(*) FROM user_events"}) {
    // A COUNT query returns one row even for an empty table, so the expected result is a list
    // holding 0 and not an empty list.
    EXPECT_EQ(IntColumn(player, empty), std::vector<int>{0}) << empty;
  }
}

TEST(ShippedPlayerFileTest, LevelThresholdsRiseAndCoverTheCampaign) {
  auto player = Open("scores.sqlite");
  auto game = Open("scores-A.sqlite");
  SQLite::Statement q(player, "SELECT levelid, experience FROM levels ORDER BY levelid");
  int expectedLevel = 1;
  // Starts below 0 because level 1 has the threshold 0, which must still count as a rise.
  int lastThreshold = -1;
  std::map<int, int> thresholds;
  while (q.executeStep()) {
    EXPECT_EQ(q.getColumn(0).getInt(), expectedLevel++);
    EXPECT_GT(q.getColumn(1).getInt(), lastThreshold);
    lastThreshold = q.getColumn(1).getInt();
    thresholds[q.getColumn(0).getInt()] = lastThreshold;
  }
  EXPECT_EQ(thresholds[1], 0);
  EXPECT_EQ(thresholds[2], 48) << "a new user has 47 experience to go";
  const int battles = IntColumn(game, "SELECT COUNT(*) FROM battle_info").front();
  // After the loop expectedLevel is one past the last level, so one less is the number of levels.
  // Each battle needs a level to rise to from level 1: three battles need levels 1 to 4.
  EXPECT_GE(expectedLevel - 1, battles + 1) << "the level follows the battles won";
}

TEST(ShippedPlayerFileTest, LandsAreListedWithOnePriceEach) {
  auto player = Open("scores.sqlite");
  SQLite::Statement q(player,
                      "SELECT products_landid, elementid, land_name, buy_coins, buy_bucks FROM "
                      "products_land ORDER BY level_id");
  int shopLands = 0;
  while (q.executeStep()) {
    SCOPED_TRACE(q.getColumn(0).getInt());
    EXPECT_FALSE(q.getColumn(2).getString().empty()) << "the Sniper map list shows land_name";
    // Lands without a positive element id need a name but no price, so they are left out of the
    // shop count and the price rule.
    if (q.getColumn(1).getInt() <= 0) continue;
    ++shopLands;
    const bool coins = q.getColumn(3).getInt() > 0;
    const bool bucks = q.getColumn(4).getInt() > 0;
    // Exactly one of the two prices must be positive: 500 coins with 0 bucks passes, while both
    // set or both 0 fails.
    EXPECT_NE(coins, bucks) << "the shop shows bucks but charges coins when both are set";
  }
  // Without a single shop land the price rule above would never have been tested.
  EXPECT_GT(shopLands, 0);
}

}  // namespace
