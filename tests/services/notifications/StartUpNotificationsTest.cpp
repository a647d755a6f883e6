#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "core/CoreRun.h"
#include "src/services/ServiceRegistry.h"
#include "src/services/consent/IDFAAccessController.h"
#include "src/services/loader/LoadingOverlay.h"
#include "src/services/notifications/NotificationManager.h"
#include "src/services/standins/analytics/AnalyticsSettings.h"
#include "src/services/standins/consent/TrackingConsentRecord.h"
#include "src/services/standins/notifications/FileNotificationService.h"
#include "src/services/standins/notifications/NotificationLaunch.h"

namespace {

// A run on the real start-up overlay (in a bare scene) with the notification and consent steps of
// the service layer filled, and every service on its stand-in.
class StartUpTest : public shelltest::CoreRun {
 protected:
  // The steps and the opening id are set before the scene loads, because loading builds the
  // overlay that uses them. serviceLayer is for tests that need the fetched remote configuration.
  void StartGame(const std::string& openedBy = "", bool serviceLayer = false) {
    if (serviceLayer) Tovrik::ServiceRegistry::Install(engine::Process::Current());
    Tovrik::NotificationManager::Install();
    Tovrik::IDFAAccessController::Install();
    if (!openedBy.empty()) Tovrik::NotificationLaunch::SetOpenedByNotification(openedBy);
    auto& scenes = engine::Process::Current().scenes();
    scenes.Register("Home", 0, [](engine::Scene& scene) { Tovrik::LoadingOverlay::Build(scene); });
    scenes.LoadSceneNow("Home");
  }
  static void Advance(float seconds) { engine::Process::Current().loop().Advance(seconds); }

  // The analytics events written to the data folder, by name.
  static std::vector<std::string> LoggedEvents() {
    std::vector<std::string> names;
    std::ifstream in(Tovrik::AnalyticsSettings::EventsPath());
    for (std::string line; std::getline(in, line);) {
      const auto at = line.find("\"name\":\"");
      if (at == std::string::npos) continue;
      // 8 is the length of the searched text. In {"name":"abc"} it is found at 1, so the name
      // starts at 9 and runs up to the quote at 12. Lines without a name are skipped.
      const auto start = at + 8;
      names.push_back(line.substr(start, line.find('"', start) - start));
    }
    return names;
  }
  // Gives empty text when the file does not exist yet, which is how a test sees that nothing was
  // scheduled.
  static std::string ScheduleFile() {
    std::ifstream in(engine::Process::Current().platform().PersistentDataPath() /
                     Tovrik::FileNotificationService::kFileName);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static int Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }
};

TEST_F(StartUpTest, LoadingCompletionSchedulesTheDayRemindersAndAsksConsentOnce) {
  StartGame();
  // Just before completion: neither the question nor the schedule may have happened.
  Advance(3.9f);
  EXPECT_EQ(Tovrik::TrackingConsentRecord::Current().asksAtBeginning, 0);
  EXPECT_TRUE(ScheduleFile().empty());
  Advance(0.3f);
  EXPECT_EQ(Tovrik::TrackingConsentRecord::Current().asksAtBeginning, 1);
  const std::string schedule = ScheduleFile();
  for (const char* id : {"30004", "30005", "30006", "30007"}) {
    EXPECT_NE(schedule.find(std::string("\"intentData\": \"") + id + "\""), std::string::npos)
        << id;
  }
  EXPECT_NE(schedule.find("Dauky battle🔥"), std::string::npos);
}

TEST_F(StartUpTest, OpenedByANotificationTheEventFollowsThreeSecondsAfterCompletion) {
  StartGame("30006");
  Advance(4.2f);
  EXPECT_EQ(Count(LoggedEvents(), "NotificationClk_5d"), 0);
  // Now 7.2 s after loading, past completion plus the three-second delay.
  Advance(3.0f);
  EXPECT_EQ(Count(LoggedEvents(), "NotificationClk_5d"), 1);
  // A later arrival in the home scene of the same run starts nothing again.
  engine::Process::Current().scenes().LoadScene("Home");
  // Longer than a whole start-up and its delay together, so a second start would have shown itself
  // by now.
  Advance(8.0f);
  EXPECT_EQ(Count(LoggedEvents(), "NotificationClk_5d"), 1);
  EXPECT_EQ(Tovrik::TrackingConsentRecord::Current().asksAtBeginning, 1);
}

TEST_F(StartUpTest, TheDayListComesFromTheFetchedRemoteConfiguration) {
  {
    std::ofstream(engine::Process::Current().platform().PersistentDataPath() / "remote-config.json")
        << R"({"NotificationDays": "2,7"})";
  }
  // The configuration file is written before this call, so that it is there when the service layer
  // fetches it.
  StartGame("", /*serviceLayer=*/true);
  Advance(4.3f);
  const std::string schedule = ScheduleFile();
  EXPECT_NE(schedule.find("\"intentData\": \"30005\""), std::string::npos);
  EXPECT_NE(schedule.find("\"intentData\": \"30007\""), std::string::npos);
  EXPECT_EQ(schedule.find("\"intentData\": \"30004\""), std::string::npos);
  EXPECT_EQ(schedule.find("\"intentData\": \"30006\""), std::string::npos);
}

}  // namespace
