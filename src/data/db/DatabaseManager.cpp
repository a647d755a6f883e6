#include "src/data/db/DatabaseManager.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <charconv>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/SchemaUpgrade.h"
#include "src/data/db/StorageFaults.h"

namespace {

constexpr const char* kDbVersionKey = "DBversion";
constexpr const char* kDomainIdKey = "DomainId";
constexpr const char* kGameDataA = "scores-A.sqlite";
constexpr const char* kGameDataB = "scores-B.sqlite";
constexpr const char* kPlayerFile = "scores.sqlite";
constexpr int kDomainA = 1;
constexpr int kDomainB = 2;

// The whole version string as one decimal number ("1.25" is 1.25); false when it is not one.
bool ParseVersion(const std::string& text, float& out) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(first, last, out, std::chars_format::fixed);
  return ec == std::errc() && ptr == last;
}

// True when another connection holds `file` locked against writing now: the probe asks for the
// write lock at once, which a reading lock (or a write transaction) of another program refuses.
bool HeldByAnother(const std::string& file) {
  try {
    SQLite::Database probe(file, SQLite::OPEN_READWRITE, 0);
    probe.exec("BEGIN IMMEDIATE");
    probe.exec("ROLLBACK");
    return false;
  } catch (const SQLite::Exception& e) {
    const int code = e.getErrorCode() & 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
  }
}

}  // namespace

DatabaseManager& DatabaseManager::sharedManager(bool replaceDBFile) {
  auto& slot = core::ProcessSingleton<Slot>::Get();
  if (!slot.Instance) slot.Instance = Create(replaceDBFile);
  return *slot.Instance;
}

bool DatabaseManager::Exists() {
  auto* slot = core::ProcessSingleton<Slot>::Find();
  return slot != nullptr && slot->Instance != nullptr;
}

std::unique_ptr<DatabaseManager> DatabaseManager::Create(bool replaceDBFile) {
  auto manager = std::make_unique<DatabaseManager>();
  manager->Init(replaceDBFile);
  return manager;
}

bool DatabaseManager::CanReplaceDBFile() {
  const std::string& text = engine::Process::Current().platform().Version();
  float version = 0.0f;
  if (!ParseVersion(text, version)) {
    spdlog::warn("[db] app version \"{}\" is not a decimal number; game data is not replaced",
                 text);
    return false;
  }
  if (engine::PlayerPrefs::GetFloat(kDbVersionKey, 0.0f) >= version) return false;
  engine::PlayerPrefs::SetFloat(kDbVersionKey, version);
  return true;
}

int DatabaseManager::GetDomainType() {
  return AppDelegate::GetDomainType() == DomainType::B ? kDomainB : kDomainA;
}

bool DatabaseManager::Init(bool replaceDBFile) {
  Log::L("Domin id -> " + std::to_string(engine::PlayerPrefs::GetInt(kDomainIdKey, 0)));
  const char* gameData = GetDomainType() == kDomainB ? kGameDataB : kGameDataA;
  const auto folder = engine::Process::Current().platform().PersistentDataPath();
  // The game data is the package's: a damaged copy in the data folder is simply copied again. A
  // file copied by this start passed its check when it was written; any other is checked on the
  // connection the game then uses (so its schema is read once).
  dataServiceLocal = std::make_unique<DataService>(gameData, replaceDBFile);
  if (!dataServiceLocal->Copied()) {
    if (const auto damage = dataServiceLocal->Damage()) {
      spdlog::warn("[db] game data file {} {}; copying it again from the package",
                   (folder / gameData).string(), *damage);
      replaceDBFile = true;
      dataServiceLocal.reset();
      dataServiceLocal = std::make_unique<DataService>(gameData, true);
    }
  }
  if (replaceDBFile && dataServiceLocal->CopyFailed()) {
    // The new game data did not arrive: forget the stored version so the next start tries again.
    engine::PlayerPrefs::DeleteKey(kDbVersionKey);
  }
  // The player's file is never replaced: a damaged one is kept as it is and the run stops.
  dataService = std::make_unique<DataService>(kPlayerFile, false);
  // Checked already when this start wrote it, or by the program just before the run.
  const bool checked =
      dataService->Copied() || engine::Process::Current().Options().Checked(folder / kPlayerFile);
  if (const auto damage = checked ? std::nullopt : dataService->Damage()) {
    db::StorageFaults::Current().Report(
        "the player file " + (folder / kPlayerFile).string() + " " + *damage +
        ": it is kept as it is: restore a backup of it, or move it away to start a new game");
  }
  // A player file from an older version gets the tables this version ships.
  if (!dataService->Copied()) {
    db::SchemaUpgrade::AddMissingTables(
        dataService->connection(),
        engine::Process::Current().platform().AssetsPath() / kPlayerFile);
  }
  ShareConnectionWithPrefs();
  return true;
}

void DatabaseManager::ShareConnectionWithPrefs() {
  db::StorageFaults::WatchPrefs();
  auto& prefs = engine::Process::Current().prefs();
  auto& player = dataService->connection();
  try {
    // One commit across both files needs both in rollback-journal mode.
    SQLite::Statement mode(player, "PRAGMA main.journal_mode=DELETE");
    if (mode.executeStep() && mode.getColumn(0).getString() != "delete")
      spdlog::warn("[db] the player file stays in {} mode", mode.getColumn(0).getString());
  } catch (const SQLite::Exception& e) {
    db::StorageFaults::Raise("cannot use the player file", db::StorageFaults::PlayerFile(), e);
    return;
  }
  // From here on a reward's mark in the preferences and its payment commit together.
  if (prefs.AttachTo(player)) sharedPrefs_ = &prefs;
}

std::string DatabaseManager::LockedFiles() {
  const std::string player = db::StorageFaults::PlayerFile();
  if (sharedPrefs_ == nullptr || !dataService) return player;
  const std::string prefs = sharedPrefs_->file().string();
  sqlite3* connection = dataService->connection().getHandle();
  std::vector<std::string> others;  // the files this connection is not writing
  std::vector<std::string> held;
  for (const auto& [schema, file] : {std::pair{"main", player}, std::pair{"prefs", prefs}}) {
    if (sqlite3_txn_state(connection, schema) == SQLITE_TXN_WRITE) continue;
    others.push_back(file);
    if (HeldByAnother(file)) held.push_back(file);
  }
  if (held.size() == 1) return held.front();
  if (held.empty() && others.size() == 1) return others.front();
  return player + (held.empty() ? " or " : " and ") + prefs;
}

void DatabaseManager::UnsharePrefs() {
  if (sharedPrefs_ == nullptr) return;
  sharedPrefs_->Detach();
  sharedPrefs_ = nullptr;
}

DatabaseManager::~DatabaseManager() {
  UnsharePrefs();
}

void DatabaseManager::Close() {
  UnsharePrefs();
  if (dataService) dataService->Close();
  if (dataServiceLocal) dataServiceLocal->Close();
}

void DatabaseManager::CloseOnQuit() {
  if (!Exists()) return;
  core::ProcessSingleton<Slot>::Get().Instance->Close();
  spdlog::info("[db] player and game data files closed");
}
