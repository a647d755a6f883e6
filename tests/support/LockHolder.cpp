/*
 * Forks a child that opens the file, runs the given BEGIN and then waits, so the lock belongs to
 * another process. A byte through ready_ tells the parent that the transaction has begun; a byte
 * through done_ tells the child to roll back and exit.
 */
#include "tests/support/LockHolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

LockHolder::LockHolder(const std::string& file, const char* begin) {
  if (pipe(ready_) != 0 || pipe(done_) != 0) return;
  pid_ = fork();
  if (pid_ < 0) return;
  if (pid_ == 0) {
    SQLite::Database other(file, SQLite::OPEN_READWRITE);
    other.exec(begin);
    const char go = 1;
    (void)!write(ready_[1], &go, 1);
    char end = 0;
    (void)!read(done_[0], &end, 1);
    other.exec("ROLLBACK");
    // _exit skips the exit handlers and buffered output that fork copied from the test program.
    _exit(0);
  }
  char go = 0;
  holding_ = read(ready_[0], &go, 1) == 1;
}

LockHolder::~LockHolder() {
  if (pid_ > 0) {
    const char end = 1;
    (void)!write(done_[1], &end, 1);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {ready_[0], ready_[1], done_[0], done_[1]})
    if (fd >= 0) close(fd);
}

}  // namespace testsupport
