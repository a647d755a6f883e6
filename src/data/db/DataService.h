#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// One opened database file of the persistent data folder. On creation it copies the packaged file
// of the same name from the assets folder when the file is absent or a replacement is asked for,
// then opens one read-write connection to it.
//
// The copy is atomic: the packaged bytes are checked (an SQLite header and a passing quick check),
// written beside the target, flushed and renamed over it, so a crash leaves the old file or the new
// one. A packaged file that is missing or damaged is logged and the file on disk is kept; when
// there is none, the connection opens an empty in-memory database so the next start tries again.
class DataService {
 public:
  DataService(const std::string& DatabaseName, bool replaceDBFile);
  ~DataService();
  DataService(const DataService&) = delete;
  DataService& operator=(const DataService&) = delete;

  // The open connection; after Close() the next call opens the file again.
  SQLite::Database& connection();
  // True when this start wrote a new copy of the packaged file.
  bool Copied() const { return copied_; }
  // True when a copy was needed but the packaged file could not be used.
  bool CopyFailed() const { return copyFailed_; }
  void Close();

  std::string filepath;  // data folder + "/" + file name
  std::string dbPath;    // the path the connection was opened on

  // Copies the packaged file `source` onto `target` atomically; false (with a log line) when the
  // source is missing or is not a sound SQLite file, in which case `target` is untouched.
  static bool CopyPackagedFile(const std::filesystem::path& source,
                               const std::filesystem::path& target);
  // Why the file at `file` is not a sound SQLite file (empty, not SQLite, failing its quick
  // check); nothing when it is sound, absent, or cannot be read for a reason of the storage.
  static std::optional<std::string> Damage(const std::filesystem::path& file);
  // The part of Damage() read without SQLite: the file's kind and its header.
  static std::optional<std::string> HeaderDamage(const std::filesystem::path& file);
  // The part of Damage() that asks SQLite, on a connection already open to the file (the check
  // then reads the file's schema once for the check and the connection's later use).
  static std::optional<std::string> CheckDamage(SQLite::Database& file);
  // Damage() of the file this service opened, on its own connection; nothing for an in-memory
  // database.
  std::optional<std::string> Damage();

  // How long a statement waits for a lock held by another connection before it fails.
  static constexpr int kBusyTimeoutMs = 2000;

 private:
  void Open();

  std::unique_ptr<SQLite::Database> _connection;
  bool copied_ = false;
  bool copyFailed_ = false;
};
