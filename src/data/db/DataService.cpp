/*
 * Puts a database file in place and opens it. The constructor copies the packaged file when
 * needed, settles dbPath as the file or as an in-memory database, and calls Open(), which ties the
 * commit hook and the statement cache to the connection. The damage checks return a phrase that
 * continues a sentence about the file, or nothing, and leave the reaction to the caller.
 */
#include "src/data/db/DataService.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "src/core/Log.h"
#include "src/data/db/StatementCache.h"
#include "src/data/db/StorageFaults.h"

namespace fs = std::filesystem;

namespace {

// The array is 16 bytes, 15 characters and the literal's own NUL, so comparing sizeof bytes covers
// that NUL too.
constexpr char kSqliteHeader[] = "SQLite format 3";  // followed by a NUL in every SQLite file

bool ReadAll(const fs::path& path, std::vector<char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool LooksLikeSqlite(const std::vector<char>& bytes) {
  // The size test comes first, so memcmp does not read past the end of a short or empty buffer.
  return bytes.size() >= 100 && std::memcmp(bytes.data(), kSqliteHeader, sizeof kSqliteHeader) == 0;
}

// Writes bytes to path and flushes them to the disk.
bool WriteDurably(const fs::path& path, const std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than asked: if 4096 of 10000 are taken, the next pass starts at
    // offset 4096 with 5904 left.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // Zero counts as failure as well, otherwise the loop could spin without progress.
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // The flush result is kept so that the descriptor is closed even when the flush failed; success
  // needs both.
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// A rename changes the folder's entry, not the file's contents, so the folder needs its own flush
// to survive a power cut. Errors are ignored here.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool PassesQuickCheck(const fs::path& path) {
  try {
    SQLite::Database check(path.string(), SQLite::OPEN_READONLY);
    SQLite::Statement s(check, "PRAGMA quick_check");
    return s.executeStep() && s.getColumn(0).getString() == "ok";
  } catch (const SQLite::Exception& e) {
    spdlog::error("[db] packaged file {} cannot be read: {}", path.string(), e.what());
    return false;
  }
}

// Turns every commit after a storage fault into a rollback: a write made outside the table layer
// and outside any transaction is not kept either.
int RefuseCommitAfterFault(void*) {
  if (!db::StorageFaults::RaisedInRun()) return 0;
  spdlog::error("[db] a write after the storage fault was not kept");
  return 1;
}

}  // namespace

std::optional<std::string> DataService::HeaderDamage(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  if (!fs::is_regular_file(file, ec)) return "is not a file";
  char header[sizeof kSqliteHeader] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // unreadable is a fault of the storage, said when opened
  in.read(header, sizeof header);
  // A short read is judged by its count: 0 bytes is empty, while 10 of the 16 bytes is not SQLite.
  if (in.gcount() == 0) return "is empty";
  if (in.gcount() < static_cast<std::streamsize>(sizeof header) ||
      std::memcmp(header, kSqliteHeader, sizeof header) != 0)
    return "is not an SQLite file";
  return std::nullopt;
}

std::optional<std::string> DataService::CheckDamage(SQLite::Database& file) {
  try {
    SQLite::Statement s(file, "PRAGMA quick_check");
    if (!s.executeStep()) return "gives no answer to its check";
    const std::string verdict = s.getColumn(0).getString();
    if (verdict != "ok") return "fails its check: " + verdict;
  } catch (const SQLite::Exception& e) {
    // The low byte is the primary code: the extended code 267 becomes 11, SQLITE_CORRUPT. Other
    // errors, such as a busy file, fall through and are not reported as damage.
    const int code = e.getErrorCode() & 0xFF;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
      return std::string("is damaged: ") + e.what();
  }
  return std::nullopt;
}

std::optional<std::string> DataService::Damage(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  if (auto damage = HeaderDamage(file)) return damage;
  try {
    // Read-only, so the check cannot create the file if it has vanished since the exists test.
    SQLite::Database check(file.string(), SQLite::OPEN_READONLY, kBusyTimeoutMs);
    return CheckDamage(check);
  } catch (const SQLite::Exception& e) {
    const int code = e.getErrorCode() & 0xFF;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
      return std::string("is damaged: ") + e.what();
  }
  return std::nullopt;
}

std::optional<std::string> DataService::Damage() {
  if (dbPath != filepath) return std::nullopt;  // nothing on disk: an in-memory database
  if (auto damage = HeaderDamage(filepath)) return damage;
  // Uses the service's own connection, which is opened again here if it was closed.
  return CheckDamage(connection());
}

bool DataService::CopyPackagedFile(const fs::path& source, const fs::path& target) {
  std::vector<char> bytes;
  if (!ReadAll(source, bytes)) {
    spdlog::error("[db] packaged database {} is missing or unreadable; keeping {}", source.string(),
                  target.string());
    return false;
  }
  if (!LooksLikeSqlite(bytes)) {
    spdlog::error("[db] packaged database {} is not an SQLite file; keeping {}", source.string(),
                  target.string());
    return false;
  }
  // The temporary name lies in the target's folder, so the rename stays on one file system and
  // replaces the target in one step.
  fs::path temp = target;
  temp += ".copying";
  std::error_code ec;
  fs::remove(temp, ec);
  // The check reads the written copy, not the bytes in memory, and must pass before the target or
  // its journals are touched.
  if (!WriteDurably(temp, bytes) || !PassesQuickCheck(temp)) {
    spdlog::error("[db] copy of {} failed its check; keeping {}", source.string(), target.string());
    fs::remove(temp, ec);
    return false;
  }
  // A journal left by the old file must not be applied to the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    fs::path side = target;
    side += suffix;
    fs::remove(side, ec);
  }
  fs::rename(temp, target, ec);
  if (ec) {
    spdlog::error("[db] cannot move {} into place: {}", target.string(), ec.message());
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

DataService::DataService(const std::string& DatabaseName, bool replaceDBFile) {
  auto& platform = engine::Process::Current().platform();
  const fs::path folder = platform.PersistentDataPath();
  filepath = folder.string() + "/" + DatabaseName;
  std::error_code ec;
  const bool exists = fs::exists(filepath, ec);
  if (!exists || replaceDBFile) {
    Log::L("Database not in Persistent path: " + filepath);
    fs::create_directories(folder, ec);
    copied_ = CopyPackagedFile(platform.AssetsPath() / DatabaseName, filepath);
    // Both flags stay false when no copy was needed, so a false copied_ alone does not mean
    // failure.
    copyFailed_ = !copied_;
  }
  // Asked again after the copy: a failed replacement still leaves the old file, which is then
  // used.
  if (!fs::exists(filepath, ec)) {
    // Nothing usable on disk: run on an empty database and try the copy again next start.
    spdlog::error("[db] {} is not available; this run uses an empty database", filepath);
    dbPath = ":memory:";
  } else {
    dbPath = filepath;
  }
  Open();
}

void DataService::Open() {
  // Another program holding the file is waited for a while, as the preference store does.
  _connection = std::make_unique<SQLite::Database>(
      dbPath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  // The hook belongs to one connection, so it is set at each opening, including a reopening after
  // Close().
  sqlite3_commit_hook(_connection->getHandle(), RefuseCommitAfterFault, nullptr);
  db::StatementCache::Adopt(*_connection);
}

DataService::~DataService() {
  Close();
}

SQLite::Database& DataService::connection() {
  // With dbPath ":memory:" a reopening starts from an empty database, as the earlier contents went
  // with the old connection.
  if (!_connection) Open();
  return *_connection;
}

// May be called repeatedly: without a connection it does nothing, which the destructor relies on
// after an explicit Close().
void DataService::Close() {
  // Its kept statements go first: a connection closes only once they are finalized.
  if (_connection) db::StatementCache::Forget(*_connection);
  _connection.reset();
}
