#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace Tovrik {

// The one-time events vault: the keys of the milestones already recorded, kept in the file
// "eventsvault.json" (a JSON array of strings, in the order of recording). Every save writes a
// temporary file beside it, flushes it to the disk and renames it over the vault, so a crash
// mid-write leaves the previous vault whole; then it writes the same keys to the copy
// "eventsvault.json.bak" the same way.
//
// A vault file that exists but cannot be read (no permission, a folder, a read error) is left as
// it is: the run logs it once and counts every milestone as recorded, so nothing is sent again and
// nothing overwrites the file. A damaged vault (not a JSON array) is moved aside to
// "eventsvault.json.damaged"; its keys are recovered from the copy and from the texts still
// readable in the damaged file, and the recovered vault is saved.
class EventsVault {
 public:
  static constexpr const char* kFileName = "eventsvault.json";

  void SetPath(std::filesystem::path path) { path_ = std::move(path); }
  const std::filesystem::path& path() const { return path_; }

  // True for a recorded key, and for every key while the vault file cannot be read.
  bool Contains(const std::string& key) const;
  // Appends the key (a key already recorded is not added twice) and saves; false when the save
  // failed (the key stays recorded for this run).
  bool Insert(const std::string& key);
  // Replaces the keys by the file's when it exists; keeps them otherwise.
  void Load();
  // The vault file exists but could not be read: this run records nothing.
  bool sealed() const { return sealed_; }
  bool Save() const;

  const std::vector<std::string>& keys() const { return keys_; }

 private:
  void SetAside(const std::string& why) const;
  void Recover(const std::string& damagedText);
  void Adopt(std::vector<std::string> keys);
  std::filesystem::path BackupPath() const;

  std::filesystem::path path_;
  std::vector<std::string> keys_;             // in the order of recording, as saved
  std::unordered_set<std::string> recorded_;  // the same keys, for lookups
  bool sealed_ = false;
};

}  // namespace Tovrik
