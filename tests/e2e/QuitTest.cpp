// The game's quit as the binary runs it: the database files are closed before the run ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the built binary through the shell on a fresh data directory, then judges its quit from
// outside: by exit code, by the log on stderr and by the files left on disk.
TEST(Quit, ClosesTheDatabaseFilesAndLeavesNoJournal) {
  testsupport::TempDir root;
  const fs::path data = root / "data";
  const fs::path err = root / "stderr.txt";
  // The single quotes keep a path with spaces as one shell word.
  const std::string command = std::string(DEEPFIN_BINARY) +
                              " --headless --run-seconds 2 --data-dir '" + data.string() +
                              "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, and WEXITSTATUS has a meaning only once WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(err);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("[db] player and game data files closed"), std::string::npos) << log;
  // SQLite removes its write-ahead log when the last connection closes cleanly.
  for (const char* left : {"scores.sqlite-journal", "scores.sqlite-wal", "scores-A.sqlite-journal"})
    EXPECT_FALSE(fs::exists(data / left)) << left;
}

}  // namespace
