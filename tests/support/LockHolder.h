#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// Another process holding an SQLite file under an exclusive lock (or, with `begin` "BEGIN
// IMMEDIATE", in a write transaction that still lets others read), for as long as this object
// lives: the constructor returns once the child holds the lock; the destructor lets it go and
// waits for the child.
class LockHolder {
 public:
  explicit LockHolder(const std::string& file, const char* begin = "BEGIN EXCLUSIVE");
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // False when the child could not be started or did not take the lock.
  bool holding() const { return holding_; }

 private:
  pid_t pid_ = -1;
  int ready_[2] = {-1, -1};
  int done_[2] = {-1, -1};
  bool holding_ = false;
};

}  // namespace testsupport
