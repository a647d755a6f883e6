#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace Tovrik {

// The one-time events vault: the keys of the milestones already recorded, kept in the file
// "eventsvault.json" (a JSON array of strings, in the order of recording). Every save writes a
// temporary file beside it, flushes it to the disk and renames it over the vault, so a crash
// mid-write leaves the previous vault whole. A vault file that cannot be read is moved aside to
// "eventsvault.json.damaged" (with a log line) and the vault starts empty, so the next save
// cannot overwrite the only copy of it.
class EventsVault {
 public:
  static constexpr const char* kFileName = "eventsvault.json";

  void SetPath(std::filesystem::path path) { path_ = std::move(path); }
  const std::filesystem::path& path() const { return path_; }

  bool Contains(const std::string& key) const;
  // Appends the key (a key already recorded is not added twice) and saves; false when the save
  // failed (the key stays recorded for this run).
  bool Insert(const std::string& key);
  // Replaces the keys by the file's when it exists; keeps them otherwise.
  void Load();
  bool Save() const;

  const std::vector<std::string>& keys() const { return keys_; }

 private:
  void SetAside(const std::string& why) const;

  std::filesystem::path path_;
  std::vector<std::string> keys_;             // in the order of recording, as saved
  std::unordered_set<std::string> recorded_;  // the same keys, for lookups
};

}  // namespace Tovrik
