#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace db {

// The start-up check of the player's storage, run before anything of the run reads or writes it:
// the data folder is a folder that takes a write, and the player file "scores.sqlite" and the
// preference file "prefs.sqlite", when there are, are sound SQLite files that can be written
// (within the busy timeout). It leaves every
// file as it was. A problem comes back as one line for the player: what failed, which file, what
// to do.
class StorageCheck {
 public:
  static constexpr const char* kPlayerFile = "scores.sqlite";
  static constexpr const char* kPrefsFile = "prefs.sqlite";
  // Bytes the folder must take for a start: room for the player file's journal and the prefs.
  static constexpr std::size_t kProbeBytes = 256 * 1024;

  // The checks below, in order.
  static std::optional<std::string> Problem(const std::filesystem::path& dataDir);
  // The data folder (created when missing) takes a write.
  static std::optional<std::string> FolderProblem(const std::filesystem::path& dataDir);
  // The player file in it, when there is one, is sound and can be written.
  static std::optional<std::string> PlayerFileProblem(const std::filesystem::path& dataDir);
  // The preference file in it, the same way: it holds the reward marks and the A/B bucket.
  static std::optional<std::string> PrefsFileProblem(const std::filesystem::path& dataDir);

 private:
  static std::optional<std::string> FileProblem(const std::filesystem::path& file,
                                                const std::string& name);
};

}  // namespace db
