#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// One copy of the game per data folder: an exclusive lock (flock) on the file ".lock" in the
// folder, held while the object lives and released by the system when the process ends, however
// it ends. Two copies on one folder would each overwrite what the other earned.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  // The lock, or the line that says why it could not be taken.
  static std::optional<DataFolderLock> Take(const std::filesystem::path& dataDir,
                                            std::string* problem);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace app
