#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "tests/support/TempDir.h"

namespace {

using engine::PrefStore;

std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().starts_with("prefs.sqlite.damaged-")) out.push_back(e.path());
  return out;
}

// Captures what the default logger writes while the object lives.
class LogCapture {
 public:
  LogCapture() : previous_(spdlog::default_logger()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out_);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
  std::shared_ptr<spdlog::logger> previous_;
};

TEST(PrefStore, TypedValuesReadBackAfterReopen) {
  testsupport::TempDir dir;
  auto file = dir / "prefs.sqlite";
  {
    PrefStore s(file);
    s.SetInt("coins", 1250);
    s.SetFloat("volume", 0.35f);
    s.SetString("name", "Fin O'Neil; DROP TABLE prefs; --");
    s.SetString("empty", "");
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
  }
  PrefStore s(file);
  EXPECT_EQ(s.GetInt("coins"), 1250);
  EXPECT_EQ(s.GetFloat("volume"), 0.35f);
  EXPECT_EQ(s.GetString("name"), "Fin O'Neil; DROP TABLE prefs; --");
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("empty", "x"), "");
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(s.GetInt("gone", -1), -1);
}

TEST(PrefStore, ReadOfAnotherTypeGivesTheDefault) {
  testsupport::TempDir dir;
  PrefStore s(dir / "prefs.sqlite");
  s.SetInt("level", 3);
  s.SetFloat("speed", 2.5f);
  s.SetString("lang", "English");
  EXPECT_EQ(s.GetFloat("level", -1.0f), -1.0f);
  EXPECT_EQ(s.GetString("level", "d"), "d");
  EXPECT_EQ(s.GetInt("speed", 7), 7);
  EXPECT_EQ(s.GetInt("lang", 9), 9);
  // A write of another type replaces the key's type.
  s.SetString("level", "three");
  EXPECT_EQ(s.GetInt("level", 0), 0);
  EXPECT_EQ(s.GetString("level"), "three");
  EXPECT_EQ(s.GetInt("missing", 42), 42);
}

TEST(PrefStore, DeleteAllEmptiesTheFile) {
  testsupport::TempDir dir;
  {
    PrefStore s(dir / "prefs.sqlite");
    s.SetInt("a", 1);
    s.SetString("b", "x");
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("a"));
  }
  PrefStore s(dir / "prefs.sqlite");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.HasKey("b"));
}

// A write returns only once it is on disk: a child that writes and then dies by SIGKILL (no
// destructors, no flush) leaves every value readable by the next run.
TEST(PrefStore, WritesSurviveKillNine) {
  testsupport::TempDir dir;
  auto file = dir / "prefs.sqlite";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    PrefStore s(file);
    for (int i = 0; i < 50; ++i) s.SetInt("k" + std::to_string(i), i * 3);
    s.SetFloat("f", 1.5f);
    s.SetString("last", "written");
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PrefStore s(file);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(s.GetInt("k" + std::to_string(i), -1), i * 3) << i;
  EXPECT_EQ(s.GetFloat("f"), 1.5f);
  EXPECT_EQ(s.GetString("last"), "written");
  EXPECT_TRUE(DamagedFiles(dir.path()).empty());
}

TEST(PrefStore, AFileThatCannotBeWrittenIsKeptNotCalledDamaged) {
  testsupport::TempDir dir;
  auto file = dir / "prefs.sqlite";
  {
    PrefStore s(file);
    s.SetInt("bucket", 3);
  }
  // A child whose files may not grow at all stands in for a full disk.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    PrefStore s(file);
    s.SetString("big", std::string(1 << 20, 'x'));  // more than the file may grow
    const bool faulted = !s.HasKey("big") && s.GetInt("bucket") == 3;
    _exit(faulted && DamagedFiles(dir.path()).empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child should see the fault and move nothing";
  EXPECT_TRUE(DamagedFiles(dir.path()).empty());
  PrefStore again(file);
  EXPECT_EQ(again.GetInt("bucket"), 3);
}

struct DamageCase {
  const char* name;
  void (*damage)(const std::filesystem::path& file);
};

void WriteGarbage(const std::filesystem::path& file) {
  std::ofstream(file, std::ios::binary) << "this is certainly not an SQLite database, just text\n";
}

void TruncateGoodDatabase(const std::filesystem::path& file) {
  {
    PrefStore s(file);
    for (int i = 0; i < 200; ++i) s.SetString("k" + std::to_string(i), std::string(200, 'x'));
  }
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(file.string() + "-wal"), ec);
  std::filesystem::remove(std::filesystem::path(file.string() + "-shm"), ec);
  auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, size / 3);
}

void DamageHeader(const std::filesystem::path& file) {
  {
    PrefStore s(file);  // a real database first, closed (and checkpointed) before the damage
    s.SetInt("x", 1);
  }
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(0);
  f << "SQLite format 9";
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PrefStoreDamage : public ::testing::TestWithParam<DamageCase> {};

// A damaged file is the player's (marks, bucket): it is kept byte for byte, nothing is started
// afresh beside it, and the fault reaches the handler (told once it is installed).
TEST_P(PrefStoreDamage, DamagedFileIsKeptAndItsFaultTold) {
  testsupport::TempDir dir;
  auto file = dir / "prefs.sqlite";
  GetParam().damage(file);
  const std::string before = Bytes(file);
  {
    PrefStore s(file);
    EXPECT_TRUE(s.problem().has_value());
    std::vector<int> told;
    s.SetFaultHandler(
        [&](const std::string& what, const std::string& path, const SQLite::Exception& e) {
          EXPECT_NE(what.find("preference file"), std::string::npos);
          EXPECT_EQ(path, file.string());
          told.push_back(e.getErrorCode() & 0xFF);
        });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0] == SQLITE_CORRUPT || told[0] == SQLITE_NOTADB) << told[0];
    s.SetInt("fresh", 5);
    EXPECT_FALSE(s.HasKey("fresh")) << "a write the file did not take is not shown as kept";
  }
  EXPECT_TRUE(DamagedFiles(dir.path()).empty());
  EXPECT_EQ(Bytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreDamage,
                         ::testing::Values(DamageCase{"garbage", WriteGarbage},
                                           DamageCase{"truncated", TruncateGoodDatabase},
                                           DamageCase{"header", DamageHeader}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A file written by an earlier version in WAL mode opens with its values and goes over to a
// rollback journal, which a commit across the player file and this one needs.
TEST(PrefStore, AnOlderWalFileKeepsItsValuesAndLeavesWal) {
  testsupport::TempDir dir;
  auto file = dir / "prefs.sqlite";
  {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode=WAL");
    db.exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT "
        "NULL)");
    db.exec("INSERT INTO prefs VALUES ('DomainId', 0, 2), ('StarCountKey', 0, 7)");
  }
  PrefStore s(file);
  EXPECT_FALSE(s.problem().has_value());
  EXPECT_EQ(s.GetInt("DomainId"), 2);
  EXPECT_EQ(s.GetInt("StarCountKey"), 7);
  SQLite::Database check(file.string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(check.execAndGet("PRAGMA journal_mode").getString(), "delete");
}

// Attached to another connection, a write made in that connection's transaction is dropped with
// its rollback (the mirror reads the file again) and kept with its commit, with the other rows.
TEST(PrefStore, AttachedWritesFollowTheSharedTransaction) {
  testsupport::TempDir dir;
  PrefStore s(dir / "prefs.sqlite");
  s.SetInt("KeyCount", 3);
  SQLite::Database player((dir / "player.sqlite").string(),
                          SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  player.exec("CREATE TABLE wallet (coins INTEGER)");
  player.exec("INSERT INTO wallet VALUES (0)");
  ASSERT_TRUE(s.AttachTo(player));
  EXPECT_TRUE(s.SharesConnection(player));
  EXPECT_EQ(s.GetInt("KeyCount"), 3);

  player.exec("BEGIN IMMEDIATE");
  s.SetInt("KeyCount", 2);
  player.exec("UPDATE wallet SET coins = 100");
  EXPECT_EQ(s.GetInt("KeyCount"), 2);
  player.exec("ROLLBACK");
  s.Reload();
  EXPECT_EQ(s.GetInt("KeyCount"), 3);

  player.exec("BEGIN IMMEDIATE");
  s.SetInt("KeyCount", 2);
  player.exec("UPDATE wallet SET coins = 100");
  player.exec("COMMIT");
  s.Detach();
  EXPECT_FALSE(s.SharesConnection(player));
  PrefStore again(dir / "prefs.sqlite");
  EXPECT_EQ(again.GetInt("KeyCount"), 2);
  EXPECT_EQ(player.execAndGet("SELECT coins FROM wallet").getInt(), 100);
  s.SetInt("after", 1);  // on its own connection again
  EXPECT_EQ(PrefStore(dir / "prefs.sqlite").GetInt("after"), 1);
}

// After the run's storage fault nothing more reaches the file; inside a shared transaction the
// refused write throws, so the transaction cannot commit the rest without it.
TEST(PrefStore, AStoppedStoreKeepsNothingMore) {
  testsupport::TempDir dir;
  PrefStore s(dir / "prefs.sqlite");
  SQLite::Database player((dir / "player.sqlite").string(),
                          SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  ASSERT_TRUE(s.AttachTo(player));
  s.Stop();
  s.SetInt("a", 1);
  EXPECT_FALSE(s.HasKey("a"));
  player.exec("BEGIN IMMEDIATE");
  EXPECT_THROW(s.SetInt("b", 1), SQLite::Exception);
  player.exec("ROLLBACK");
  s.Detach();
  EXPECT_FALSE(PrefStore(dir / "prefs.sqlite").HasKey("a"));
}

TEST(PlayerPrefs, ForwardsToTheCurrentRunAndPersistsAcrossRuns) {
  testsupport::TempDir dir;
  engine::ProcessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = testsupport::AssetsDir();
  engine::Process::Start(options);
  engine::PlayerPrefs::SetInt("tutorial_done", 1);
  engine::PlayerPrefs::SetString("user_name", "Nemo");
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("tutorial_done"));
  engine::Process::End();

  engine::Process::Start(options);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_done"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("user_name"), "Nemo");
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("tutorial_done", 2.0f), 2.0f);
  engine::Process::End();
}

}  // namespace
