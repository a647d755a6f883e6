/*
 * Checks that a data folder's lock has one holder at a time, between processes and within one, and
 * that a refusal names its cause.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "app/DataFolderLock.h"
#include "support/TempDir.h"

namespace {

using app::DataFolderLock;

TEST(DataFolderLock, ASecondCopyOnAFolderInUseIsRefusedUntilTheFirstEnds) {
  testsupport::TempDir dir;
  // `ready` carries the child's result to the parent; `done` keeps the child alive, holding the
  // lock, until the parent has seen its refusal.
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    std::string problem;
    auto lock = DataFolderLock::Take(dir.path(), &problem);
    const char taken = lock ? 1 : 0;
    (void)!write(ready[1], &taken, 1);
    char end = 0;
    (void)!read(done[0], &end, 1);
    // `_exit` also skips destructors, so the child's copy of `dir` does no cleanup while the
    // parent still uses the folder.
    _exit(0);  // the system releases the lock with the process
  }
  char taken = 0;
  // Blocks until the child has tried the lock, so the parent's attempt cannot come first.
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 1);

  std::string problem;
  EXPECT_FALSE(DataFolderLock::Take(dir.path(), &problem));
  EXPECT_NE(problem.find("in use by another copy of the game"), std::string::npos) << problem;
  EXPECT_NE(problem.find(dir.path().string()), std::string::npos) << problem;

  const char end = 1;
  (void)!write(done[1], &end, 1);
  // Waiting for the child's end makes sure its lock is gone before the next Take.
  waitpid(first, nullptr, 0);
  auto mine = DataFolderLock::Take(dir.path(), &problem);
  EXPECT_TRUE(mine);
  // Within one process too, and released when the object goes.
  EXPECT_FALSE(DataFolderLock::Take(dir.path(), &problem));
  mine.reset();
  EXPECT_TRUE(DataFolderLock::Take(dir.path(), &problem));
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileSaysWhy) {
  std::string problem;
  EXPECT_FALSE(DataFolderLock::Take("/nonexistent/deepfin", &problem));
  EXPECT_NE(problem.find("/nonexistent/deepfin/.lock"), std::string::npos) << problem;
}

}  // namespace
