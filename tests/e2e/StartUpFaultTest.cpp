/*
 * Runs the game's executable as a child process on files, arguments and folders it cannot start
 * with, and checks that it exits with code 2 and names the problem on stderr. Both tests let a
 * normal start create the data folder, keep the bytes of the file they are about to damage, and
 * write them back before each case. For damaged or locked files the folder is compared before and
 * after the refused run, so a silent repair fails the test too. Each test ends with a start that
 * must succeed again.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "app/DataFolderLock.h"
#include "support/LockHolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string err;  // what the game wrote on stderr
};

// Runs the game headless for a second of game time with the extra arguments.
Outcome RunGame(const fs::path& dataDir, const std::string& extra, const fs::path& scratch) {
  // Lies beside the data folder, not in it, so it never shows up in a snapshot. The shell
  // truncates it on every run.
  const fs::path err = scratch / "stderr.txt";
  const std::string command = std::string(DEEPFIN_BINARY) +
                              " --headless --run-seconds 1 --data-dir '" + dataDir.string() + "' " +
                              extra + " >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  Outcome out;
  // std::system returns a wait status, not an exit code: on Linux an exit with 2 arrives as 512.
  // The -1 marks a command that did not exit normally.
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  out.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return out;
}

// Maps the path of each regular file below the folder to its bytes, so comparing two maps finds
// changed, added and removed files. Empty folders and timestamps do not count; a missing folder
// gives an empty map.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

TEST(StartUpFault, EachEndsWithOneLineAndCodeTwoLeavingTheFiles) {
  testsupport::TempDir root;
  const fs::path data = root / "data";
  ASSERT_EQ(RunGame(data, "", root.path()).code, 0) << "a first start makes the files";
  const fs::path player = data / "scores.sqlite";
  const std::string good = Snapshot(data)[player.string()];

  struct Case {
    const char* name;
    // Runs after the good player file is back in place, just before the snapshot.
    std::function<void()> make;
    std::string extra;
    const char* says;
  };
  // The garbage lacks the SQLite header, while the cut to 4096 bytes keeps it, so the two cases
  // expect different messages.
  const Case cases[] = {
      {"garbage player file",
       [&] { std::ofstream(player, std::ios::trunc) << std::string(5000, 'g'); }, "",
       "is not an SQLite file"},
      {"truncated player file", [&] { fs::resize_file(player, 4096); }, "", "the player file"},
      {"missing remote config", [] {}, "--remote-config '" + (root / "none.json").string() + "'",
       "remote config file not found"},
      {"remote config folder", [&] { fs::create_directories(root / "rc"); },
       "--remote-config '" + (root / "rc").string() + "'", "is not a file"},
      {"script folder", [&] { fs::create_directories(root / "rc"); },
       "--input-script '" + (root / "rc").string() + "'", "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(player, std::ios::binary | std::ios::trunc) << good;
    c.make();
    // Taken after the damage: the broken state itself has to survive the run.
    const auto before = Snapshot(data);
    const Outcome out = RunGame(data, c.extra, root.path());
    EXPECT_EQ(out.code, 2) << out.err;
    // A match at position 0 means the text starts with the prefix.
    EXPECT_EQ(out.err.rfind("deepfin: ", 0), 0u) << out.err;
    EXPECT_NE(out.err.find(c.says), std::string::npos) << out.err;
    EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
    EXPECT_EQ(Snapshot(data), before);
  }

  // A second copy on a folder in use.
  std::ofstream(player, std::ios::binary | std::ios::trunc) << good;
  std::string problem;
  // The test process plays the first copy and keeps the lock until the reset below.
  auto held = app::DataFolderLock::Take(data, &problem);
  ASSERT_TRUE(held) << problem;
  const Outcome second = RunGame(data, "", root.path());
  EXPECT_EQ(second.code, 2);
  EXPECT_NE(second.err.find("in use by another copy of the game"), std::string::npos) << second.err;
  held.reset();
  EXPECT_EQ(RunGame(data, "", root.path()).code, 0);
}

// Gives -1 when the row is absent, which the caller's check for at least 1 catches.
int Bucket(const fs::path& prefs) {
  SQLite::Database db(prefs.string(), SQLite::OPEN_READONLY);
  SQLite::Statement q(db, "SELECT value FROM prefs WHERE key = 'DomainId'");
  return q.executeStep() ? q.getColumn(0).getInt() : -1;
}

// The preference file holds the reward marks and the A/B bucket: a start on one that cannot be
// used is refused the same way, every file is left as it was, and the bucket is never drawn again.
TEST(StartUpFault, APreferenceFileThatCannotBeUsedStopsTheStartAndKeepsTheBucket) {
  testsupport::TempDir root;
  const fs::path data = root / "data";
  ASSERT_EQ(RunGame(data, "", root.path()).code, 0) << "a first start makes the files";
  const fs::path prefs = data / "prefs.sqlite";
  const int bucket = Bucket(prefs);
  ASSERT_GE(bucket, 1);
  const std::string good = Snapshot(data)[prefs.string()];
  const auto restore = [&] {
    // One case leaves a non-empty folder at this path, which a plain remove could not delete.
    fs::remove_all(prefs);
    std::ofstream(prefs, std::ios::binary | std::ios::trunc) << good;
  };
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* says;
  };
  const Case cases[] = {
      {"garbage", [&] { std::ofstream(prefs, std::ios::trunc) << std::string(5000, 'g'); },
       "is not an SQLite file"},
      {"truncated", [&] { fs::resize_file(prefs, std::max<std::uintmax_t>(good.size() / 2, 100)); },
       "the preference file"},
      {"a folder in its place",
       [&] {
         // The file must go first, as no folder can be created beneath a regular file.
         fs::remove(prefs);
         fs::create_directories(prefs / "inside");
       },
       "a folder is in its place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restore();
    c.make();
    const auto before = Snapshot(data);
    const Outcome out = RunGame(data, "", root.path());
    EXPECT_EQ(out.code, 2) << out.err;
    EXPECT_EQ(out.err.rfind("deepfin: ", 0), 0u) << out.err;
    EXPECT_NE(out.err.find(c.says), std::string::npos) << out.err;
    EXPECT_NE(out.err.find(prefs.string()), std::string::npos) << out.err;
    EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
    EXPECT_EQ(Snapshot(data), before);
  }

  // Locked by another program holding a write transaction.
  restore();
  {
    testsupport::LockHolder other(prefs.string());
    // Without a held lock the game would start normally and the case would prove nothing.
    ASSERT_TRUE(other.holding());
    const auto before = Snapshot(data);
    const Outcome out = RunGame(data, "", root.path());
    EXPECT_EQ(out.code, 2) << out.err;
    EXPECT_NE(out.err.find("locked"), std::string::npos) << out.err;
    EXPECT_NE(out.err.find("close the other program"), std::string::npos) << out.err;
    EXPECT_EQ(Snapshot(data), before);
  }

  // Once the file is back, the game starts on the same bucket and its game-data file only.
  restore();
  EXPECT_EQ(RunGame(data, "", root.path()).code, 0);
  EXPECT_EQ(Bucket(prefs), bucket);
  // Buckets 2 and 4 rule out scores-A.sqlite, the others scores-B.sqlite. With bucket 4, a
  // scores-A.sqlite in the folder would mean that some start had used another bucket.
  const char* other = bucket == 2 || bucket == 4 ? "scores-A.sqlite" : "scores-B.sqlite";
  EXPECT_FALSE(fs::exists(data / other));
}

}  // namespace
