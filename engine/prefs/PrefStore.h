#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The key-value preference store (integers, floats, strings) of one data folder, kept in its own
// SQLite file ("prefs.sqlite"). Every write is durable when the call returns. A damaged file is moved
// aside (with a log line) and the store starts empty.
class PrefStore {
 public:
  explicit PrefStore(const std::filesystem::path& file);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes are already durable; kept for callers that save explicitly.
  void Save() {}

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
