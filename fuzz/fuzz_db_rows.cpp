// A shipped database's rows as the models read them: the packaged game-data and player files with
// cells changed, rows copied and rows removed as the input says, then read through the catalogue
// caches, the fighter stats, the wallet and the user row.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "fuzz/FuzzFiles.h"
#include "src/core/AppDelegate.h"
#include "src/data/campaign/DBBattleInfo.h"
#include "src/data/campaign/DBMapInfo.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/events/DBUserEvents.h"
#include "src/data/farms/DBFarmInfo.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/FighterAttributes.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/quests/DBQuestInfo.h"
#include "src/data/quests/QuestData.h"
#include "src/data/resources/ResourceList.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/vip/DBVIPInfo.h"

namespace {

namespace fs = std::filesystem;

// A table of the opened database with its column names in schema order, as used to build the
// statements in Mutate.
struct Table {
  std::string name;
  std::vector<std::string> columns;
};

// Identifiers come from the file's own schema, quoted; every value is bound.
std::string Quoted(const std::string& name) {
  // An inner quote is doubled, as SQL asks: a"b becomes "a""b".
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::vector<Table> TablesOf(SQLite::Database& db) {
  std::vector<Table> tables;
  SQLite::Statement names(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  while (names.executeStep()) {
    Table t{names.getColumn(0).getString(), {}};
    // Names starting with sqlite_ are reserved for SQLite's internal tables, such as
    // sqlite_sequence.
    if (t.name.rfind("sqlite_", 0) == 0) continue;
    SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?)");
    info.bind(1, t.name);
    while (info.executeStep()) t.columns.push_back(info.getColumn(0).getString());
    tables.push_back(std::move(t));
  }
  return tables;
}

// Picks the value's type as well as the value, since SQLite columns generally accept any type: a
// full-range integer, a small integer, a double, a string of up to 64 bytes, or null in the
// default case.
void BindValue(SQLite::Statement& s, int index, FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
      s.bind(index, static_cast<int64_t>(in.ConsumeIntegral<std::int64_t>()));
      break;
    case 1:
      s.bind(index, in.ConsumeIntegralInRange<int>(-3, 3000));
      break;
    case 2:
      s.bind(index, in.ConsumeFloatingPoint<double>());
      break;
    case 3:
      s.bind(index, in.ConsumeRandomLengthString(64));
      break;
    default:
      s.bind(index);
  }
}

// Applies up to `steps` changes and stops early when the input runs out, as the provider would
// then only repeat minimum values. The input bytes are consumed in order of the calls, so
// reordering them changes what a saved input does.
void Mutate(SQLite::Database& db, FuzzedDataProvider& in, int steps) {
  const auto tables = TablesOf(db);
  if (tables.empty()) return;
  for (int i = 0; i < steps && in.remaining_bytes() > 0; ++i) {
    const Table& t = tables[in.ConsumeIntegralInRange<std::size_t>(0, tables.size() - 1)];
    if (t.columns.empty()) continue;
    const int row = in.ConsumeIntegralInRange<int>(0, 40);
    // The row is chosen by position. In a table of 10 rows, position 25 makes the subquery null,
    // which equals no rowid, so the statement changes nothing.
    const std::string pick = "(SELECT rowid FROM " + Quoted(t.name) + " LIMIT 1 OFFSET ?)";
    try {
      switch (in.ConsumeIntegralInRange<int>(0, 5)) {
        case 0: {  // a copy of a row under a new key
          std::string cols;
          // Starts at 1 to leave the first column out. Where that is an integer primary key,
          // SQLite assigns a new one. Columns id, a, b give the list "a", "b".
          for (std::size_t c = 1; c < t.columns.size(); ++c)
            cols += (c > 1 ? ", " : "") + Quoted(t.columns[c]);
          if (cols.empty()) break;
          SQLite::Statement s(db, "INSERT INTO " + Quoted(t.name) + " (" + cols + ") SELECT " +
                                      cols + " FROM " + Quoted(t.name) + " WHERE rowid = " + pick);
          s.bind(1, row);
          s.exec();
          break;
        }
        case 1: {
          SQLite::Statement s(db, "DELETE FROM " + Quoted(t.name) + " WHERE rowid = " + pick);
          s.bind(1, row);
          s.exec();
          break;
        }
        // Cases 2 to 5 land here, so four of six choices change a cell.
        default: {
          const auto& column =
              t.columns[in.ConsumeIntegralInRange<std::size_t>(0, t.columns.size() - 1)];
          SQLite::Statement s(db, "UPDATE " + Quoted(t.name) + " SET " + Quoted(column) +
                                      " = ? WHERE rowid = " + pick);
          // Parameters count from left to right: the new value is 1, the row position inside the
          // subquery is 2.
          BindValue(s, 1, in);
          s.bind(2, row);
          s.exec();
        }
      }
    } catch (const SQLite::Exception&) {
      // A change the schema refuses (a key taken twice) is simply not made.
    }
  }
}

// Needs a started Process whose data folder holds the changed files. The results are dropped, as
// the point is only that the reading code runs over them.
void ReadThroughTheModels() {
  for (const auto& product : DBProductInfo::GetAllProductInfo()) {
    const auto fighter = DBFighterInfo::GetFighterInfo(product->productid);
    // The levels span zero, the first, middle values and a very high one.
    for (int level : {0, 1, 12, 60, 1000}) (void)FighterAttributes::Create(product, fighter, level);
    // A price that is null in the row is parsed as an empty string.
    for (const auto& price : {product->buy_price, product->sell_price, product->levelup_price})
      (void)ResourceList::Parse(price.value_or(""));
  }
  (void)DBFighterInfo::GetAllFighterInfo();
  DBFighterUpdate::GetAllFighterUpdate();
  (void)DBFighterEvolve::GetAllFighterEvolve();
  (void)DBVIPInfo::GetAllVIPInfo();
  (void)DBFarmInfo::GetAllFarmInfo();
  (void)DBMapInfo::GetAllMapInfo();
  (void)DBBattleInfo::GetAllBattleInfo();
  (void)DBQuestInfo::GetAllQuestInfo();
  (void)DBUserEvents::GetAllUserEvents();
  AppDelegate::sharedManager().LoadUserInfo(false);
  ResourcesData::sharedManager().LoadData();
  ProductData::ReloadProductData();
  QuestData::ReloadQuestData();
}

}  // namespace

// Each input gets fresh copies of both databases, changes them, then starts a process on them and
// reads. The steps must keep this order, so that the process sees the changed files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  const fs::path assets = DEEPFIN_ASSETS_DIR;
  // WriteInput empties the scratch folder, which also removes the previous input's data folder.
  // Only the parent of the path it returns is used here.
  const fs::path folder = fuzz::WriteInput("input", data, size).parent_path() / "data";
  fs::create_directories(folder);
  for (const char* file : {"scores-A.sqlite", "scores.sqlite"})
    fuzz::CopyFile(assets / file, folder / file);
  FuzzedDataProvider in(data, size);
  {
    // The inner scope closes both databases before the process starts. They share one provider, so
    // the player file is changed with the bytes the game data left over.
    SQLite::Database gameData((folder / "scores-A.sqlite").string(), SQLite::OPEN_READWRITE);
    Mutate(gameData, in, 24);
    SQLite::Database player((folder / "scores.sqlite").string(), SQLite::OPEN_READWRITE);
    Mutate(player, in, 24);
  }
  engine::ProcessOptions options;
  options.dataDir = folder;
  options.assetsDir = assets;
  options.headless = true;
  // A fixed seed, so that runs differ by their input and not by this option.
  options.seed = 1;
  engine::Process::Start(options);
  ReadThroughTheModels();
  // Ends the process so that the next input can start its own.
  engine::Process::End();
  return 0;
}
