/*
 * Tests the player's storage by really writing to it and turns the first failure into one line of
 * text. Problem goes from the folder to the player file to the preference file and stops at the
 * first one that reports something. The folder is tested with a probe file that is removed again,
 * and each existing database with a transaction that is rolled back.
 */
#include "src/data/db/StorageCheck.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "src/data/db/DataService.h"
#include "src/data/db/StorageFaults.h"

namespace fs = std::filesystem;

namespace db {

namespace {

// A quota or a file size limit counts as lack of space here, since freeing space is the advice for
// all three.
std::string AdviceForErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "free some disk space and start the game again";
    case EROFS:
    case EACCES:
    case EPERM:
      return "make the data folder writable (or pass another --data-dir) and start the game again";
    default:
      return "check the disk and start the game again";
  }
}

std::string Line(const std::string& what, const fs::path& file, const std::string& why,
                 const std::string& advice) {
  return what + " " + file.string() + " (" + why + "): " + advice;
}

// Writes `bytes` zero bytes to a new file, flushes them and removes the file; the errno of the
// first failure, 0 when all went well.
int ProbeWrite(const fs::path& file, std::size_t bytes) {
  // O_EXCL makes the open fail when the name is taken, so the caller removes a leftover probe
  // first.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  const std::vector<char> block(64 * 1024, 0);
  int error = 0;
  // With the 256 KiB of kProbeBytes this takes four writes of 64 KiB; after a short write the loop
  // goes on from done.
  for (std::size_t done = 0; done < bytes && error == 0;) {
    const ssize_t n = ::write(fd, block.data(), std::min(block.size(), bytes - done));
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so it is counted as a full disk; otherwise the loop
    // might never end.
    if (n <= 0)
      error = n < 0 ? errno : ENOSPC;
    else
      done += static_cast<std::size_t>(n);
  }
  // Some write errors show up only on flush or close, so both are checked; an earlier error is
  // kept over a later one.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  ::unlink(file.c_str());
  return error;
}

}  // namespace

std::optional<std::string> StorageCheck::Problem(const fs::path& dataDir) {
  // The folder goes first because its check creates it when missing, and the file checks look
  // inside it.
  if (auto problem = FolderProblem(dataDir)) return problem;
  if (auto problem = PlayerFileProblem(dataDir)) return problem;
  return PrefsFileProblem(dataDir);
}

std::optional<std::string> StorageCheck::FolderProblem(const fs::path& dataDir) {
  std::error_code ec;
  if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec))
    return Line("the data folder", dataDir, "it is a file, not a folder",
                "move that file away or pass another --data-dir");
  fs::create_directories(dataDir, ec);
  if (ec)
    return Line("cannot create the data folder", dataDir, ec.message(), AdviceForErrno(ec.value()));
  const fs::path probe = dataDir / ".deepfin-write-check";
  fs::remove(probe, ec);
  if (const int error = ProbeWrite(probe, kProbeBytes))
    return Line("cannot write in the data folder", dataDir, std::strerror(error),
                AdviceForErrno(error));
  return std::nullopt;
}

std::optional<std::string> StorageCheck::PlayerFileProblem(const fs::path& dataDir) {
  return FileProblem(dataDir / kPlayerFile, "player file");
}

std::optional<std::string> StorageCheck::PrefsFileProblem(const fs::path& dataDir) {
  return FileProblem(dataDir / kPrefsFile, "preference file");
}

std::optional<std::string> StorageCheck::FileProblem(const fs::path& file,
                                                     const std::string& name) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;  // the first start makes it
  if (fs::is_directory(file, ec))
    return Line("the " + name, file, "a folder is in its place",
                "move that folder away and start the game again");
  const auto damaged = [&](const std::string& damage) {
    return Line("the " + name, file, "it " + damage,
                "it is kept as it is: restore a backup of it, or move it away to start a new "
                "game");
  };
  // Damage is looked for before the write is tried, so a damaged file gets the restore advice
  // instead of a write error.
  if (const auto damage = DataService::HeaderDamage(file)) return damaged(*damage);
  try {
    // One connection checks the file and then tries a write, so its schema is read once.
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE, DataService::kBusyTimeoutMs);
    if (const auto damage = DataService::CheckDamage(db)) return damaged(*damage);
    // SQLite may fall back to a read-only connection for a write-protected file even when asked
    // for OPEN_READWRITE, so a successful open does not prove that it can be written.
    if (sqlite3_db_readonly(db.getHandle(), "main") == 1)
      return Line("cannot write the " + name, file, "it is read-only",
                  "make the data folder and its files writable and start the game again");
    // A write rolled back before it ends: the lock, the journal and the disk all have to take
    // it, and the file stays as it was.
    db.exec("BEGIN IMMEDIATE");
    try {
      db.exec("CREATE TABLE deepfin_write_check (x INTEGER)");
    } catch (...) {
      db.exec("ROLLBACK");
      throw;
    }
    db.exec("ROLLBACK");
  } catch (const SQLite::Exception& e) {
    return Line("cannot use the " + name, file, e.what(), StorageFaults::AdviceFor(e));
  }
  return std::nullopt;
}

}  // namespace db
