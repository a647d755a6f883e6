#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "src/data/db/StorageCheck.h"
#include "support/LockHolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using db::StorageCheck;

// Every file below the folder with its bytes: a check must leave them all as they were.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// Runs the check in a child process prepared by `setup` (a size limit, a read-only mount) and
// hands back its line ("" when it found nothing, "skip" when the setup is not possible here).
std::string CheckInChild(const fs::path& dataDir, const std::function<bool()>& setup,
                         const std::function<std::optional<std::string>(const fs::path&)>& check =
                             StorageCheck::Problem) {
  int out[2];
  if (pipe(out) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    std::string line = setup() ? check(dataDir).value_or("") : "skip";
    (void)!write(out[1], line.data(), line.size());
    _exit(0);
  }
  close(out[1]);
  std::string line;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) line.append(buf, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return line;
}

class StorageCheckTest : public ::testing::Test {
 protected:
  StorageCheckTest() {
    fs::create_directories(data);
    fs::copy_file(testsupport::AssetsDir() / "scores.sqlite", player);
  }
  testsupport::TempDir root;
  fs::path data = root / "data";
  fs::path player = data / "scores.sqlite";
};

TEST_F(StorageCheckTest, ASoundFolderAndPlayerFilePassAndStayAsTheyWere) {
  const auto before = Snapshot(data);
  EXPECT_EQ(StorageCheck::Problem(data), std::nullopt);
  EXPECT_EQ(Snapshot(data), before);
  fs::remove(player);  // a first start: the package's file is copied later
  EXPECT_EQ(StorageCheck::Problem(data), std::nullopt);
  EXPECT_EQ(StorageCheck::Problem(root / "new" / "folder"), std::nullopt);
}

TEST_F(StorageCheckTest, DamagedOrMisplacedFilesAreNamedAndKept) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& data, const fs::path& player)> damage;
    const char* says;
  };
  const Case cases[] = {
      {"garbage",
       [](auto&, auto& p) { std::ofstream(p, std::ios::trunc) << std::string(4096, 'x'); },
       "is not an SQLite file"},
      {"empty", [](auto&, auto& p) { std::ofstream(p, std::ios::trunc); }, "is empty"},
      {"truncated", [](auto&, auto& p) { fs::resize_file(p, fs::file_size(p) / 3); },
       "player file"},
      {"player is a folder",
       [](auto&, auto& p) {
         fs::remove(p);
         fs::create_directories(p / "x");
       },
       "a folder is in its place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data);
    fs::create_directories(data);
    fs::copy_file(testsupport::AssetsDir() / "scores.sqlite", player);
    c.damage(data, player);
    const auto before = Snapshot(data);
    const auto line = StorageCheck::Problem(data);
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find(c.says), std::string::npos) << *line;
    EXPECT_NE(line->find(player.string()), std::string::npos) << *line;
    EXPECT_EQ(Snapshot(data), before);
  }
  // The data folder itself is a file.
  fs::remove_all(data);
  std::ofstream(data) << "a file";
  const auto line = StorageCheck::Problem(data);
  ASSERT_TRUE(line.has_value());
  EXPECT_NE(line->find("is a file, not a folder"), std::string::npos) << *line;
}

TEST_F(StorageCheckTest, APlayerFileLockedByAnotherProcessIsNamedAfterTheWait) {
  std::optional<std::string> line;
  std::map<std::string, std::string> before;
  {
    testsupport::LockHolder other(player.string());
    ASSERT_TRUE(other.holding());
    before = Snapshot(data);
    line = StorageCheck::Problem(data);
  }
  ASSERT_TRUE(line.has_value());
  EXPECT_NE(line->find("locked"), std::string::npos) << *line;
  EXPECT_NE(line->find("close the other program"), std::string::npos) << *line;
  EXPECT_EQ(Snapshot(data), before);
}

TEST_F(StorageCheckTest, AFullDiskIsNamedWithWhatToDo) {
  // A child whose files may grow only to 64 KiB stands in for a disk that is almost full.
  const auto before = Snapshot(data);
  const std::string line = CheckInChild(data, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64 * 1024, 64 * 1024};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  EXPECT_NE(line.find("cannot write in the data folder"), std::string::npos) << line;
  EXPECT_NE(line.find("free some disk space"), std::string::npos) << line;
  EXPECT_EQ(Snapshot(data), before);
}

TEST_F(StorageCheckTest, AReadOnlyDataFolderIsNamedWithWhatToDo) {
  // Tests may run as root, for whom a folder's mode does not bite: a read-only bind mount of the
  // folder in a mount namespace of the child does (skipped where neither is possible).
  const auto before = Snapshot(data);
  const fs::path dir = data;
  const std::string line = CheckInChild(data, [dir] {
    if (geteuid() != 0) {
      fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
      return true;
    }
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    return mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  });
  fs::permissions(data, fs::perms::owner_all);
  if (line == "skip") GTEST_SKIP() << "no way to make a folder read-only here";
  EXPECT_NE(line.find("cannot write in the data folder"), std::string::npos) << line;
  EXPECT_NE(line.find("writable"), std::string::npos) << line;
  EXPECT_EQ(Snapshot(data), before);
}

// The preference file holds the reward marks and the A/B bucket: every way it cannot be used stops
// the start the way the player file's does, and the file is left as it was.
TEST_F(StorageCheckTest, APreferenceFileThatCannotBeUsedIsNamedAndKept) {
  const fs::path prefs = data / StorageCheck::kPrefsFile;
  auto goodPrefs = [&] {
    fs::remove_all(prefs);
    engine::PrefStore store(prefs);
    for (int i = 0; i < 200; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'x'));
    store.SetInt("DomainId", 2);
  };
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* says;
    const char* advice;
  };
  const Case cases[] = {
      {"garbage", [&] { std::ofstream(prefs, std::ios::trunc) << std::string(4096, 'x'); },
       "is not an SQLite file", "restore a backup"},
      {"truncated", [&] { fs::resize_file(prefs, fs::file_size(prefs) / 3); }, "preference file",
       "restore a backup"},
      {"a folder in its place",
       [&] {
         fs::remove(prefs);
         fs::create_directories(prefs / "x");
       },
       "a folder is in its place", "move that folder away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goodPrefs();
    EXPECT_EQ(StorageCheck::PrefsFileProblem(data), std::nullopt);
    c.damage();
    const auto before = Snapshot(data);
    const auto line = StorageCheck::Problem(data);
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find(c.says), std::string::npos) << *line;
    EXPECT_NE(line->find(c.advice), std::string::npos) << *line;
    EXPECT_NE(line->find(prefs.string()), std::string::npos) << *line;
    EXPECT_EQ(Snapshot(data), before);
  }

  // Locked by another program.
  goodPrefs();
  {
    testsupport::LockHolder other(prefs.string());
    ASSERT_TRUE(other.holding());
    const auto before = Snapshot(data);
    const auto line = StorageCheck::Problem(data);
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find("locked"), std::string::npos) << *line;
    EXPECT_NE(line->find(prefs.string()), std::string::npos) << *line;
    EXPECT_NE(line->find("close the other program"), std::string::npos) << *line;
    EXPECT_EQ(Snapshot(data), before);
  }

  // Read-only: the file's mode, or for root a read-only bind mount of the file in the child.
  const auto before = Snapshot(data);
  const std::string line = CheckInChild(
      data,
      [prefs] {
        if (geteuid() != 0) {
          fs::permissions(prefs, fs::perms::owner_read);
          return true;
        }
        if (unshare(CLONE_NEWNS) != 0) return false;
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
        if (mount(prefs.c_str(), prefs.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        return mount(nullptr, prefs.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
      },
      StorageCheck::PrefsFileProblem);
  fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_write);
  if (line == "skip") GTEST_SKIP() << "no way to make a file read-only here";
  EXPECT_NE(line.find("preference file"), std::string::npos) << line;
  EXPECT_NE(line.find("writable"), std::string::npos) << line;
  EXPECT_EQ(Snapshot(data), before);
}

}  // namespace
