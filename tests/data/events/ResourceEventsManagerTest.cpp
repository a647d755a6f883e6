/*
 * Checks how a store purchase becomes one row in user_events and a credit of VIP points. The
 * fixture builds a run with a fixed clock, a known user and a hook that collects credited points;
 * a test passes a pack and a shop name to the manager, then reads the row back through the model
 * or by raw SQL. Preferences have to be in place before the call, since the row takes its session
 * and play-time values from them. The later tests cover rollback inside a caller's transaction and
 * the model's own operations.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/support/DataFixture.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/events/DBUserEvents.h"
#include "src/data/events/PurchaseHooks.h"
#include "src/data/events/ResourceEventsManager.h"
#include "src/data/users/DBUserInfo.h"
#include "src/data/vip/VipPointsRecord.h"

namespace {

constexpr double kNow = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

// Reads the shared schema from the source tree; a file that cannot be opened gives empty text,
// which creates no tables.
std::string SharedSchema() {
  std::ifstream in(std::string(DEEPFIN_SOURCE_DIR) + "/assets/db/common/schema-shared.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A store catalogue entry as the shop holds it.
struct StoreEntry {
  // The tests fill these fields by position, so their order must not change: in {"id", "1",
  // "coins1", "1,10"} the last text means 10 of resource 1.
  std::string identifier;
  std::string price_current;
  std::string inAppName;
  std::string amount_current;
};

class ResourceEventsManagerTest : public ::testing::Test {
 protected:
  // The schema goes into both packaged files before the run starts, so that the run finds the
  // tables in them. The clock is fixed and the user gets level 7 and device texts before any
  // purchase, which gives the record known values to copy.
  ResourceEventsManagerTest() {
    const std::string schema = SharedSchema();
    for (const char* file : {"scores.sqlite", "scores-A.sqlite"}) {
      SQLite::Database packaged((folders.assets() / file).string(), SQLite::OPEN_READWRITE);
      packaged.exec(schema);
    }
    folders.Start("1.2");
    engine::Process::Current().clock().SetWallClock([] { return kNow; });
    DatabaseManager::sharedManager(DatabaseManager::CanReplaceDBFile());
    auto& app = AppDelegate::sharedManager();
    app.userInfo = DBUserInfo::Create();
    app.userInfo->level = 7;
    app.deviceName = "Desk Reef";
    app.deviceOS = "Linux 6";
    PurchaseHooks::Current().setVIPPoint = [this](int point) { vipPoints.push_back(point); };
  }
  ~ResourceEventsManagerTest() override { folders.End(); }

  // A column name cannot be bound as a parameter, so it is joined into the SQL and must be a
  // literal from the tests; the key is bound. A missing row gives "<no row>", which keeps it apart
  // from an empty value.
  static std::string Text(const char* column, int eventid) {
    SQLite::Statement s(DatabaseManager::Player(),
                        std::string("SELECT ") + column + " FROM user_events WHERE eventid = ?");
    s.bind(1, eventid);
    return s.executeStep() ? s.getColumn(0).getString() : "<no row>";
  }
  static int Rows() {
    SQLite::Statement s(DatabaseManager::Player(), "SELECT COUNT(*) FROM user_events");
    s.executeStep();
    return s.getColumn(0).getInt();
  }

  datatest::DataFolders folders;
  std::vector<int> vipPoints;
};

TEST_F(ResourceEventsManagerTest, ACoinPackLeavesOneFullRecordAndCreditsItsCoins) {
  engine::PlayerPrefs::SetInt(Constants::numberOfSessionPlayedKey, 12);
  // The extra 5 seconds put the first play just over three days back: 259205 / 86400 gives 3 whole
  // days, and the record counts one more, 4.
  engine::PlayerPrefs::SetInt(Constants::firstTimePlayTimeStamp,
                              static_cast<int>(kNow) - 3 * 86400 - 5);
  // The session start is kept as text, unlike the first-play time, and lies 120 s before the fixed
  // clock.
  engine::PlayerPrefs::SetString(Constants::sessionStartTimeStamp,
                                 std::to_string(static_cast<long long>(kNow) - 120));

  const StoreEntry pack{"com.deepfin.coins1", "$0.99", "coins1", "1,5000"};
  auto record = ResourceEventsManager::SharedManager().CreateAndGetEventForInapp(pack, "PanelShop");
  ASSERT_GT(record->eventid, 0);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(vipPoints, std::vector<int>{5000});

  const auto stored = DBUserEvents::Create(record->eventid);
  EXPECT_EQ(stored->type, 1);
  EXPECT_EQ(stored->name, "com.deepfin.coins1");
  EXPECT_EQ(stored->price, "$0.99");
  EXPECT_EQ(stored->userlevel, 7);
  EXPECT_EQ(stored->numberofsession, 12);
  EXPECT_EQ(stored->totalgametime, 4);  // three whole days, plus one
  EXPECT_EQ(stored->currentsessiontime, 120);
  EXPECT_EQ(stored->firstinstall, static_cast<int>(kNow) - 3 * 86400 - 5);
  // These amounts are the wallet's starting balances: the 5000 coins of the pack are credited as
  // VIP points, but making the record does not add them to the 1800.
  EXPECT_EQ(stored->gems, 24);
  EXPECT_EQ(stored->coins, 1800);
  EXPECT_EQ(stored->food, 500);
  EXPECT_EQ(stored->energy, 0);
  EXPECT_EQ(stored->devicetype, "Desk Reef");
  EXPECT_EQ(stored->os, "Linux 6");
  EXPECT_EQ(stored->appversion, "1.2");
  EXPECT_EQ(stored->validated, -1);
  EXPECT_EQ(stored->datastatus, 0);
  // These text fields get no value from the purchase and hold "0", not an empty string or NULL.
  for (const auto* text : {&stored->fbid, &stored->guildid, &stored->currency, &stored->language,
                           &stored->country, &stored->history, &stored->c4, &stored->c9}) {
    EXPECT_EQ(*text, "0");
  }
  // The renamed spare columns.
  EXPECT_EQ(Text("c1", record->eventid), "PanelShop");
  EXPECT_EQ(Text("c2", record->eventid), "com.deepfin.coins1");
  EXPECT_EQ(Text("c3", record->eventid), "coins1");
}

TEST_F(ResourceEventsManagerTest, RecordsWithoutCoinsOrIdsOrPreferences) {
  auto& events = ResourceEventsManager::SharedManager();
  // A creature pack grants no coins: a record, no VIP points. Its id is empty: "0" in c2.
  auto first = events.CreateAndGetEventForInapp(StoreEntry{"", "$4.99", "pack1", "3,100;-2,2808"},
                                                "lastInAppClass");
  EXPECT_TRUE(vipPoints.empty());
  EXPECT_EQ(Text("name", first->eventid), "");
  EXPECT_EQ(Text("c2", first->eventid), "0");
  // No first-play time stored: days since 1970, plus one; no session start: 0 s.
  EXPECT_EQ(first->firstinstall, 0);
  // 1700000000 / 86400 is 19675 in whole days, so the expected value is 19676.
  EXPECT_EQ(first->totalgametime, static_cast<int>(kNow) / 86400 + 1);
  EXPECT_EQ(first->currentsessiontime, 0);

  // An unreadable session start or content list is logged and counts as nothing.
  engine::PlayerPrefs::SetString(Constants::sessionStartTimeStamp, "yesterday");
  auto second = events.CreateAndGetEventForInapp(
      InAppPurchase{"com.deepfin.coins2", "$1.99", "coins2", "1,abc"}, "PanelVictory");
  EXPECT_EQ(second->currentsessiontime, 0);
  EXPECT_TRUE(vipPoints.empty());

  // Keys follow each other; nothing updates or deletes a record.
  EXPECT_EQ(second->eventid, first->eventid + 1);
  EXPECT_EQ(Rows(), 2);
}

TEST_F(ResourceEventsManagerTest, WithoutAVipStatusThePurchaseStillCounts) {
  // With no hook set the points still reach the stored total: 10 from "1,10".
  PurchaseHooks::Current().setVIPPoint = nullptr;
  auto& events = ResourceEventsManager::SharedManager();
  EXPECT_GT(events.CreateAndGetEventForInapp(StoreEntry{"id", "1", "coins1", "1,10"}, "x")->eventid,
            0);
  EXPECT_EQ(VipPointsRecord::Total(), 10);
}

// A record or its points that cannot be written fail the purchase's transaction: nothing of the
// purchase is saved and no VIP points are credited, so the purchase can be delivered again.
TEST_F(ResourceEventsManagerTest, AFailedWriteFailsThePurchasesTransaction) {
  auto& events = ResourceEventsManager::SharedManager();
  auto& player = DatabaseManager::Player();
  // One purchase succeeds first, which gives the baseline of one row and 10 points. The points it
  // sent to the hook are cleared, so a later entry can only come from a failed purchase.
  events.CreateAndGetEventForInapp(StoreEntry{"id", "1", "coins1", "1,10"}, "x");
  vipPoints.clear();
  player.exec("CREATE TABLE purchase_marks (id INTEGER PRIMARY KEY AUTOINCREMENT)");
  for (const char* table : {"user_events", "vip_points"}) {
    SCOPED_TRACE(table);
    // The event is written by an INSERT and the points total by an UPDATE, so each trigger names
    // the statement its table receives.
    player.exec(std::string("CREATE TRIGGER refuse BEFORE ") +
                (std::string(table) == "vip_points" ? "UPDATE" : "INSERT") + " ON " + table +
                " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    bool threw = false;
    try {
      // The exception leaves this block before Commit, and the destructor of the transaction then
      // undoes the writes made inside it, the caller's mark included.
      db::Transaction purchase(player);
      player.exec("INSERT INTO purchase_marks DEFAULT VALUES");  // the caller's own write
      events.CreateAndGetEventForInapp(StoreEntry{"id", "1", "coins1", "1,500"}, "x");
      purchase.Commit();
    } catch (const SQLite::Exception&) {
      threw = true;
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(VipPointsRecord::Total(), 10);
    EXPECT_TRUE(vipPoints.empty());
    SQLite::Statement marks(player, "SELECT COUNT(*) FROM purchase_marks");
    ASSERT_TRUE(marks.executeStep());
    EXPECT_EQ(marks.getColumn(0).getInt(), 0);
    player.exec("DROP TRIGGER refuse");
  }
}

TEST_F(ResourceEventsManagerTest, ModelOperationsAndTheGameDataList) {
  auto model = DBUserEvents::Create();
  model->eventid = 41;  // ignored by the insert
  model->name = "manual";
  model->InsertIntoDatabase();
  EXPECT_EQ(model->eventid, 1);
  model->price = "2";
  model->UpdateDatabase();
  EXPECT_EQ(DBUserEvents::Create(1)->price, "2");
  DBUserEvents::DeleteDatabase(1);
  EXPECT_EQ(Rows(), 0);
  // A missing row gives a model without a name rather than a null pointer.
  EXPECT_FALSE(DBUserEvents::Create(1)->name.has_value());

  // The whole-table list reads the game-data file, once.
  DatabaseManager::GameData().exec("INSERT INTO user_events (type, name) VALUES (1, 'shipped')");
  const auto& list = DBUserEvents::GetAllUserEvents();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front()->name, "shipped");
  // Both calls return the same list object, so the shipped row has to be inserted before the first
  // call.
  EXPECT_EQ(&DBUserEvents::GetAllUserEvents(), &list);
}

}  // namespace
