/*
 * Checks how NotificationManager turns the remote day list and the application's load and pause
 * calls into scheduled reminders, and how a tapped reminder becomes an analytics event. The
 * manager is driven through its public calls, and the result is read back from the file-backed
 * service that the fixture sets on AndroidCenter. Service and manager meet only through that
 * center, so it has to be installed before OnApplicationLoaded, and again after each restart. The
 * last test needs no run and checks the id functions alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "services/notifications/ServiceRun.h"
#include "src/services/notifications/AndroidCenter.h"
#include "src/services/notifications/NotificationID.h"
#include "src/services/notifications/NotificationManager.h"
#include "src/services/standins/notifications/FileNotificationService.h"
#include "src/services/standins/notifications/NotificationLaunch.h"

namespace {

using Tovrik::AndroidCenter;
using Tovrik::FileNotificationService;
using Tovrik::NotificationLaunch;
using Tovrik::NotificationManager;

constexpr std::int64_t kDay = 86400;

// Adds a file-backed notification service to the run of ServiceRun. service_ is the same object
// the center holds, so tests see what the manager scheduled without reading the file.
class NotificationsTest : public servicestest::ServiceRun {
 protected:
  void SetUp() override {
    ServiceRun::SetUp();
    InstallCenter();
  }
  void InstallCenter() {
    // A new service object loads what File() holds, so the schedule of an earlier run, or a file
    // the test wrote itself, shows up in service_.
    service_ = std::make_shared<FileNotificationService>(File());
    AndroidCenter::Instance().SetService(service_);
  }
  // Use this rather than NextRun() alone when the test goes on to look at service_, which would
  // otherwise still be the object of the run before.
  void NextRunWithCenter() {
    NextRun();
    InstallCenter();
  }
  std::filesystem::path File() const {
    return engine::Process::Current().platform().PersistentDataPath() /
           FileNotificationService::kFileName;
  }
  // Keeps the service's own order, so comparisons with this list check the order of scheduling as
  // well as the ids.
  std::vector<int> ScheduledIds() const {
    std::vector<int> ids;
    for (const auto& n : service_->scheduled()) ids.push_back(n.id);
    return ids;
  }

  std::shared_ptr<FileNotificationService> service_;
};

struct DaysCase {
  std::string days;
  std::vector<int> ids;
};

// Days 1, 2, 5 and 7 stand for ids 30004 to 30007. The reminders follow the order of the list, so
// "7,1" gives 30007 first, and an entry that is no number is skipped while the rest still count:
// "1,x,5" gives 30004 and 30006.
TEST_F(NotificationsTest, DayListFromRemoteConfigGivesTheScheduledReminders) {
  const std::vector<DaysCase> cases = {
      {"1,2,5,7", {30004, 30005, 30006, 30007}},
      {"2,7", {30005, 30007}},
      {"1,x,5", {30004, 30006}},
      {"7,1", {30007, 30004}},
  };
  NotificationManager::Instance().ResetRegularNotifications();  // no center bound yet: nothing
  EXPECT_TRUE(service_->scheduled().empty());
  for (const auto& c : cases) {
    // Clears the reminders of the case before, so that the ids found come from this day list
    // alone.
    service_->CancelAll();
    SetRemote("NotificationDays", c.days);
    NotificationManager::Instance().OnApplicationLoaded();
    EXPECT_EQ(ScheduledIds(), c.ids) << c.days;
  }
}

TEST_F(NotificationsTest, DefaultScheduleHasTheTextsTimesIconsAndChannel) {
  NotificationManager::Instance().OnApplicationLoaded();
  // An assertion that stops the test, because the loop below indexes four entries.
  ASSERT_EQ(service_->scheduled().size(), 4u);
  const struct {
    int id;
    int days;
    const char* title;
    const char* text;
  } expected[] = {
      {30004, 1, "Come Back to Sea!🦈",
       "Your next opponent is ready and impatient to take you on!!"},
      {30005, 2, "Its Feast Time!✌️", "Humans are chilling around"},
      {30006, 5, "Dauky battle🔥", "Time to shoot till you drop. Your guns have been restored!!"},
      {30007, 7, "Opponents are getting bigger", "Don't fall behind"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& n = service_->scheduled()[i];
    EXPECT_EQ(n.id, expected[i].id);
    EXPECT_EQ(n.title, expected[i].title);
    EXPECT_EQ(n.text, expected[i].text);
    // Fire times count whole days from the moment of scheduling: the five-day reminder is due 5 *
    // 86400 = 432000 seconds after kWallClock.
    EXPECT_EQ(n.fireTime, shelltest::kWallClock + expected[i].days * kDay);
    EXPECT_EQ(n.largeIcon, "icon_large_0");
    EXPECT_EQ(n.smallIcon, "");
    EXPECT_EQ(n.channel, "default_channel");
    // The intent data is the id as text, the same form the tests below pass to
    // SetOpenedByNotification.
    EXPECT_EQ(n.intentData, std::to_string(expected[i].id));
  }
  ASSERT_EQ(service_->channels().size(), 1u);
  const auto& channel = service_->channels()[0];
  EXPECT_EQ(channel.id, "default_channel");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic Notifications");
  EXPECT_EQ(channel.importance, 3);
  EXPECT_FALSE(channel.canShowBadge || channel.enableLights || channel.enableVibration ||
               channel.canBypassDnd);
}

// Day 3 has no reminder. A list that yields nothing must not clear what is already scheduled,
// which is why a full schedule is made first.
TEST_F(NotificationsTest, ADayOutsideTheTableSchedulesAndCancelsNothing) {
  NotificationManager::Instance().OnApplicationLoaded();
  NextRunWithCenter();
  SetRemote("NotificationDays", "3");
  NotificationManager::Instance().OnApplicationLoaded();
  // The schedule of the earlier run is untouched.
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{30004, 30005, 30006, 30007}));
}

// Load happens at 0 s, the pauses at 3600 s and 7200 s. The day-one reminder therefore ends at
// 7200 + 86400 = 93600 s after kWallClock, and there are still four entries because rescheduling
// replaces an id instead of adding it twice.
TEST_F(NotificationsTest, EachPauseReschedulesFromThatMomentAndFocusDoesNothing) {
  NotificationManager::Instance().OnApplicationLoaded();
  engine::Process::Current().clock().AdvanceWallClock(3600);
  NotificationManager::Instance().OnApplicationPause(true);
  NotificationManager::Instance().OnApplicationPause(false);
  engine::Process::Current().clock().AdvanceWallClock(3600);
  NotificationManager::Instance().OnApplicationPause(true);
  ASSERT_EQ(ScheduledIds(), (std::vector<int>{30004, 30005, 30006, 30007}));
  EXPECT_EQ(service_->FindScheduled(30004)->fireTime, shelltest::kWallClock + 7200 + kDay);
}

TEST_F(NotificationsTest, OpenedFromTheFiveDayReminderSendsItsEventThreeSecondsLater) {
  NotificationLaunch::SetOpenedByNotification("30006");
  NotificationManager::Instance().OnApplicationLoaded();
  EXPECT_NE(service_->FindScheduled(30006), nullptr);
  // Stops just short of the three-second delay; the next 0.2 s bring the total to 3.1 s and pass
  // it.
  Advance(2.9f);
  EXPECT_TRUE(Events().empty());
  Advance(0.2f);
  EXPECT_EQ(Events(), std::vector<std::string>{"NotificationClk_5d"});
  // The tapped reminder is cancelled (after it was rescheduled at start); the next pause puts it
  // back.
  EXPECT_EQ(service_->FindScheduled(30006), nullptr);
  NotificationManager::Instance().OnApplicationPause(true);
  EXPECT_NE(service_->FindScheduled(30006), nullptr);
}

// The opening id may be given by name as well as by number. Empty text, an unknown number and a
// plain word report no event.
TEST_F(NotificationsTest, OpeningIdsByNameAndUnknownIdsIgnored) {
  NotificationLaunch::SetOpenedByNotification("kFridayNotificationId");
  NotificationManager::Instance().OnApplicationLoaded();
  Advance(3.1f);
  EXPECT_EQ(Events(), std::vector<std::string>{"Friday"});
  for (const char* id : {"", "12345", "soon"}) {
    // A new run for each id, so that neither an event nor an opening id is carried over from the
    // one before.
    NextRunWithCenter();
    NotificationLaunch::SetOpenedByNotification(id);
    NotificationManager::Instance().OnApplicationLoaded();
    Advance(3.5f);
    EXPECT_TRUE(Events().empty()) << id;
  }
}

TEST_F(NotificationsTest, SwitchedOffNothingIsScheduledCancelledOrReported) {
  NotificationManager::Instance().OnApplicationLoaded();
  NextRunWithCenter();
  SetRemote("LocalNotificationEnabled", "0");
  NotificationLaunch::SetOpenedByNotification("30004");
  // Moves the clock so that a wrongly made reschedule would show as a later fire time; the last
  // line expects the time of the first run.
  engine::Process::Current().clock().AdvanceWallClock(600);
  NotificationManager::Instance().OnApplicationLoaded();
  NotificationManager::Instance().OnApplicationPause(true);
  Advance(3.5f);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(NotificationManager::Instance().notificationCenter, nullptr);
  // The earlier run's reminders stay as they were.
  ASSERT_EQ(ScheduledIds(), (std::vector<int>{30004, 30005, 30006, 30007}));
  EXPECT_EQ(service_->FindScheduled(30004)->fireTime, shelltest::kWallClock + kDay);
}

TEST_F(NotificationsTest, ScheduleFileSurvivesRunsAndADamagedFileIsSetAside) {
  NotificationManager::Instance().OnApplicationLoaded();
  NextRunWithCenter();
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{30004, 30005, 30006, 30007}));
  // Delivering 30005 by hand takes it off the schedule. By day five only 30004 and 30006 are then
  // due, hence the 2 below; 30006 falls exactly on that moment, so the limit is inclusive, and
  // 30007 waits.
  EXPECT_TRUE(service_->Deliver(30005));
  ASSERT_EQ(service_->displayed().size(), 1u);
  EXPECT_EQ(service_->DeliverDue(shelltest::kWallClock + 5 * kDay), 2);

  // Restarts without a center, so the file can be spoiled before a new service reads it.
  NextRun();
  { std::ofstream(File(), std::ios::trunc) << "{ not json"; }
  // Has to exist before InstallCenter(), since the file is read and the message logged there.
  shelltest::LogCapture log;
  InstallCenter();
  EXPECT_TRUE(service_->scheduled().empty());
  EXPECT_EQ(log.Count("unreadable"), 1);
  auto aside = File();
  aside += ".damaged";
  EXPECT_TRUE(std::filesystem::exists(aside));
  // With the damaged file moved away, scheduling starts again from an empty list.
  NotificationManager::Instance().OnApplicationLoaded();
  EXPECT_EQ(ScheduledIds().size(), 4u);
}

// Numbers out of range in a damaged file read as their defaults; the rest of the entry is kept.
TEST_F(NotificationsTest, OutOfRangeNumbersInTheFileReadAsDefaults) {
  {
    std::ofstream(File(), std::ios::trunc) << R"({"channels": [{"id": "c", "importance": 1e300}],
               "scheduled": [{"id": -1e300, "title": "t", "fireTime": 1e300}]})";
  }
  // SetUp() installed a service before the file was written; a second one is needed to read it.
  InstallCenter();
  ASSERT_EQ(service_->scheduled().size(), 1u);
  EXPECT_EQ(service_->scheduled()[0].id, 0);
  EXPECT_EQ(service_->scheduled()[0].title, "t");
  EXPECT_EQ(service_->scheduled()[0].fireTime, 0);
}

// Delivery hands the notification's intent data to each added listener.
TEST_F(NotificationsTest, ANotificationArrivingWhileRunningReachesTheListeners) {
  std::vector<std::string> received;
  AndroidCenter::Instance().AddNotificationReceivedListener(
      [&](const std::string& data) { received.push_back(data); });
  NotificationManager::Instance().OnApplicationLoaded();
  ASSERT_TRUE(service_->Deliver(30004));
  EXPECT_EQ(received, std::vector<std::string>{"30004"});
  EXPECT_TRUE(Events().empty());  // the manager's own handler ignores it
}

TEST(NotificationIDs, EventNamesAndParsing) {
  using Tovrik::NotificationIDs;
  EXPECT_EQ(NotificationIDs::EventName(10001), "Friday");
  EXPECT_EQ(NotificationIDs::EventName(10002), "NotificationClk_Satday");
  EXPECT_EQ(NotificationIDs::EventName(20003), "NotificationClk_8hr");
  EXPECT_EQ(NotificationIDs::EventName(30007), "NotificationClk_7d");
  EXPECT_EQ(NotificationIDs::EventName(90002), "NotificationClk_2m");
  // An id without a name of its own gives the bare prefix.
  EXPECT_EQ(NotificationIDs::EventName(4), "NotificationClk_");
  // Parsing ignores spaces around a number and accepts known ids only: 30008 is refused although
  // it follows 30007.
  EXPECT_EQ(NotificationIDs::Parse(" 30006 "), Tovrik::NotificationID::k5DaysNotificationId);
  EXPECT_EQ(NotificationIDs::Parse("k1MinuteNotificationId"),
            Tovrik::NotificationID::k1MinuteNotificationId);
  EXPECT_EQ(NotificationIDs::Parse("30008"), std::nullopt);
  EXPECT_EQ(NotificationIDs::Parse("5d"), std::nullopt);
  EXPECT_EQ(NotificationManager::ClickedRewardCoins(30004), 20);
  EXPECT_EQ(NotificationManager::ClickedRewardCoins(30007), 140);
  EXPECT_EQ(NotificationManager::ClickedRewardCoins(10001), 0);
}

}  // namespace
