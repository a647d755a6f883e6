#pragma once

#include <SQLiteCpp/Exception.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace engine {

// The key-value preference store (integers, floats, strings) of one data folder, kept in its own
// SQLite file ("prefs.sqlite", table prefs(key, kind, value), rollback journal). Every write is
// durable when the call returns.
//
// Reward marks live here beside the payments of the player database, so the game can attach the
// file to its player connection (AttachTo): from then on every write goes through that connection,
// and a write made while a transaction is open there is kept or dropped with that transaction.
//
// A file that cannot be used (damaged, locked, read-only, a folder in its place) is kept as it is;
// the store says so to its fault handler (the game stops the run) and keeps nothing of later
// writes. Nothing is ever moved aside or started afresh: a player's marks and A/B bucket stay.
class PrefStore {
 public:
  // Told once per failed use of the file: what failed ("cannot save a preference in"), the file
  // and the SQLite error (its code tells locked, full, read-only, damaged).
  using FaultHandler = std::function<void(const std::string& what, const std::string& file,
                                          const SQLite::Exception&)>;

  explicit PrefStore(const std::filesystem::path& file);
  // `checked`: the caller found the file sound just before (its damage check passed), so the
  // store does not check it again.
  PrefStore(const std::filesystem::path& file, bool checked);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // A write that fails is told to the fault handler and not kept (the value reads as before).
  // Inside an open transaction of the attached connection it also throws the SQLite error, so the
  // caller's transaction rolls back instead of committing the rest without it.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes are already durable; kept for callers that save explicitly.
  void Save() {}

  const std::filesystem::path& file() const;
  // Why the file could not be opened at the start of the run; nothing when it opened.
  const std::optional<std::string>& problem() const;

  // Installs the fault handler; a fault of the file met before (at opening) is told at once.
  void SetFaultHandler(FaultHandler handler);
  // After a storage fault of the run: no later write reaches the file (one that would is refused
  // as a failed write).
  void Stop();
  bool stopped() const;

  // Attaches the file to `shared` (schema "prefs") and writes through it from now on; the store's
  // own connection is closed. False (fault told) when the file cannot be attached.
  bool AttachTo(SQLite::Database& shared);
  // Back on a connection of its own; called before `shared` closes.
  void Detach();
  bool SharesConnection(const SQLite::Database& database) const;
  // Reads every value from the file again: after a rollback on the attached connection, whose
  // preference writes were dropped with it.
  void Reload();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Static access to the current run's preference store, in the shape the game code calls it.
struct PlayerPrefs {
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save() {}
};

}  // namespace engine
