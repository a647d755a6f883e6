// The data layer beside plain sqlite3 calls doing the same work, measured in the same run:
//  - opening both databases and filling every catalogue cache;
//  - one wallet grant committed to disk.
// Each benchmark times both sides in every iteration (alternating which goes first) and reports
// the average of each side and their ratio (model / raw) as counters and in the label.

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Process.h"
#include "src/data/campaign/DBBattleInfo.h"
#include "src/data/campaign/DBMapInfo.h"
#include "src/data/db/Catalogue.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/farms/DBFarmInfo.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/quests/DBQuestInfo.h"
#include "src/data/resources/ResourceIndex.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/vip/DBVIPInfo.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// A scratch folder for one benchmark, removed when it ends.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "deepfin-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// One run of the game on a fresh data folder over the shipped databases; the first open copies
// them into the data folder, so the measured opens find them there as on every later start.
class GameRun {
 public:
  GameRun() {
    engine::ProcessOptions options;
    options.dataDir = scratch_.path() / "data";
    options.assetsDir = DEEPFIN_ASSETS_DIR;
    options.seed = 1;
    engine::Process::Start(options);
    DatabaseManager::sharedManager(false);
  }
  ~GameRun() { engine::Process::End(); }
  fs::path DataFile(const char* name) const { return scratch_.path() / "data" / name; }
  fs::path Scratch() const { return scratch_.path(); }

 private:
  ScratchDir scratch_;
};

// Drops the connections and every catalogue cache, as at the start of a new run.
void ForgetDatabases() {
  engine::Process::Current().Reset<DatabaseManager::Slot>();
  db::Catalogue<DBProductInfo>::Items().clear();
  db::Catalogue<DBFighterInfo>::Items().clear();
  db::Catalogue<DBFighterUpdate>::Items().clear();
  db::Catalogue<DBFighterEvolve>::Items().clear();
  db::Catalogue<DBMapInfo>::Items().clear();
  db::Catalogue<DBBattleInfo>::Items().clear();
  db::Catalogue<DBFarmInfo>::Items().clear();
  db::Catalogue<DBQuestInfo>::Items().clear();
  db::Catalogue<DBVIPInfo>::Items().clear();
}

std::size_t FillCatalogues() {
  DatabaseManager::sharedManager(false);
  std::size_t rows = 0;
  rows += DBProductInfo::GetAllProductInfo().size();
  rows += DBFighterInfo::GetAllFighterInfo().size();
  DBFighterUpdate::GetAllFighterUpdate();
  rows += DBFighterUpdate::AllFighterUpdate().size();
  rows += DBFighterEvolve::GetAllFighterEvolve().size();
  rows += DBMapInfo::GetAllMapInfo().size();
  rows += DBBattleInfo::GetAllBattleInfo().size();
  rows += DBFarmInfo::GetAllFarmInfo().size();
  rows += DBQuestInfo::GetAllQuestInfo().size();
  rows += DBVIPInfo::GetAllVIPInfo().size();
  return rows;
}

// The same reads with sqlite3 alone: every column of every row copied into a row of values.
using Value = std::variant<std::monostate, long long, double, std::string>;
using Row = std::vector<Value>;

constexpr const char* kCatalogueQueries[] = {
    "SELECT * FROM product_info WHERE level <= 47 ORDER BY level",
    "SELECT * FROM fighter_info ORDER BY productid",
    "SELECT * FROM fighter_update ORDER BY fighter_update_id",
    "SELECT * FROM fighter_evolve",
    "SELECT * FROM map_info ORDER BY map_id",
    "SELECT * FROM battle_info ORDER BY battle_id",
    "SELECT * FROM farm_info",
    "SELECT * FROM quest_info WHERE disable = 0 ORDER BY quest_level, quest_order",
    "SELECT * FROM vip_info",
};

void ReadAll(sqlite3* database, const char* sql, std::vector<Row>& out) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
    spdlog::error("raw read failed: {}", sqlite3_errmsg(database));
    return;
  }
  const int columns = sqlite3_column_count(statement);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    Row row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
          row.emplace_back(sqlite3_column_int64(statement, c));
          break;
        case SQLITE_FLOAT:
          row.emplace_back(sqlite3_column_double(statement, c));
          break;
        case SQLITE_NULL:
          row.emplace_back(std::monostate{});
          break;
        default:
          row.emplace_back(
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                          static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
      }
    }
    out.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
}

sqlite3* OpenRaw(const fs::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  return database;
}

void Report(benchmark::State& state, double model, double raw) {
  const double n = static_cast<double>(state.iterations());
  state.counters["model_us"] = benchmark::Counter(model * 1e6 / n);
  state.counters["raw_us"] = benchmark::Counter(raw * 1e6 / n);
  state.counters["ratio"] = benchmark::Counter(raw > 0 ? model / raw : 0);
  char label[64];
  std::snprintf(label, sizeof label, "model/raw = %.2fx", raw > 0 ? model / raw : 0.0);
  state.SetLabel(label);
}

void BM_OpenAndFillCatalogues(benchmark::State& state) {
  GameRun run;
  const fs::path gameData = run.DataFile("scores-A.sqlite");
  const fs::path player = run.DataFile("scores.sqlite");
  double model = 0;
  double raw = 0;
  bool modelFirst = true;
  std::size_t modelRows = 0;
  std::size_t rawRows = 0;
  for (auto _ : state) {
    ForgetDatabases();
    std::vector<std::vector<Row>> rawTables(std::size(kCatalogueQueries));
    sqlite3* rawGameData = nullptr;
    sqlite3* rawPlayer = nullptr;
    auto runModel = [&] {
      const auto start = Clock::now();
      modelRows = FillCatalogues();
      model += Seconds(start);
    };
    auto runRaw = [&] {
      const auto start = Clock::now();
      rawGameData = OpenRaw(gameData);
      rawPlayer = OpenRaw(player);
      for (std::size_t i = 0; i < std::size(kCatalogueQueries); ++i)
        ReadAll(rawGameData, kCatalogueQueries[i], rawTables[i]);
      benchmark::DoNotOptimize(rawTables.data());
      raw += Seconds(start);
    };
    if (modelFirst) {
      runModel();
      runRaw();
    } else {
      runRaw();
      runModel();
    }
    modelFirst = !modelFirst;
    state.PauseTiming();
    rawRows = 0;
    for (const auto& table : rawTables) rawRows += table.size();
    sqlite3_close_v2(rawGameData);
    sqlite3_close_v2(rawPlayer);
    state.ResumeTiming();
  }
  Report(state, model, raw);
  // Both sides must have read the same rows for the ratio to mean anything.
  state.counters["rows_model"] = benchmark::Counter(static_cast<double>(modelRows));
  state.counters["rows_raw"] = benchmark::Counter(static_cast<double>(rawRows));
}
BENCHMARK(BM_OpenAndFillCatalogues)->Unit(benchmark::kMicrosecond);

void BM_WalletGrantCommitted(benchmark::State& state) {
  GameRun run;
  // The raw side writes its own copy of the player file, so the two never share a lock.
  const fs::path rawFile = run.Scratch() / "raw-scores.sqlite";
  fs::copy_file(run.DataFile("scores.sqlite"), rawFile);
  sqlite3* rawPlayer = OpenRaw(rawFile);
  auto& wallet = ResourcesData::sharedManager();
  double model = 0;
  double raw = 0;
  bool modelFirst = true;
  int rawAmount = 1800;
  for (auto _ : state) {
    auto runModel = [&] {
      const auto start = Clock::now();
      benchmark::DoNotOptimize(wallet.AddResource(coinsIndex, 1, false));
      model += Seconds(start);
    };
    auto runRaw = [&] {
      const auto start = Clock::now();
      sqlite3_exec(rawPlayer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(rawPlayer, "UPDATE resources SET amount = ? WHERE resid = ?", -1,
                         &statement, nullptr);
      sqlite3_bind_int(statement, 1, ++rawAmount);
      sqlite3_bind_int(statement, 2, coinsIndex);
      sqlite3_step(statement);
      sqlite3_finalize(statement);
      sqlite3_exec(rawPlayer, "COMMIT", nullptr, nullptr, nullptr);
      raw += Seconds(start);
    };
    if (modelFirst) {
      runModel();
      runRaw();
    } else {
      runRaw();
      runModel();
    }
    modelFirst = !modelFirst;
  }
  sqlite3_close_v2(rawPlayer);
  Report(state, model, raw);
}
BENCHMARK(BM_WalletGrantCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace
