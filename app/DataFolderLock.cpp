/*
 * Keeps a second copy of the game off a data folder by holding a locked descriptor open. Take
 * returns an object that owns the descriptor, or nothing and a problem text if the caller gave a
 * place for it. Moves pass ownership on and leave -1 behind, so one owner closes it.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& dataDir,
                                                   std::string* problem) {
  const auto file = dataDir / kFileName;
  // Close-on-exec matters because a flock belongs to the open file: a program that inherited the
  // descriptor could keep the folder locked after the game ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (problem)
      *problem = "cannot open the lock file " + file.string() + " (" + std::strerror(errno) +
                 "): make the data folder writable (or pass another --data-dir) and start the "
                 "game again";
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (problem) {
      *problem = error == EWOULDBLOCK
                     ? "the data folder " + dataDir.string() +
                           " is in use by another copy of the game: close that copy first, or "
                           "pass another --data-dir"
                     : "cannot lock the data folder " + dataDir.string() + " (" +
                           std::strerror(error) + "): check the disk and start the game again";
    }
    return std::nullopt;
  }
  return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  // Without this test a self-move would close the descriptor the object goes on holding.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
