/*
 * Schedules the day reminders and reports the notification that opened the app. After loading,
 * OnApplicationLoaded binds the center, initializes it, adds one listener, handles an opening
 * notification and then schedules the days of the remote list; each pause schedules them again. A
 * tapped id passes from CheckIfAppOpenedByNotification through ProcessClickedNotification to
 * SendEvent, which waits before it logs and cancels. While no center is bound, the scheduling and
 * checking methods return without doing anything.
 */
#include "src/services/notifications/NotificationManager.h"

#include <spdlog/spdlog.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"
#include "src/core/TagManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/notifications/AndroidCenter.h"

namespace Tovrik {

namespace {

constexpr std::array<const char*, 3> kGreetings = {"Ready to Feast?🔥", "Come Back to Sea!🦈",
                                                   "Its Feast Time!🔥"};
constexpr std::array<const char*, 5> kMessages = {
    "Opponents are getting bigger", "Don't fall behind", "Humans are chilling around",
    "Humans are destroying the earth", "Its lunch time"};

}  // namespace

NotificationManager& NotificationManager::Instance() {
  if (NotificationManager* held = Find()) return *held;
  auto& scenes = engine::Process::Current().scenes();
  engine::GameObject& object = scenes.persistentScene().CreateGameObject("NotificationManager");
  NotificationManager& created = object.AddComponent<NotificationManager>();
  // Registers the component at once, so that the next call finds it and no second object is made.
  core::SceneInstance<NotificationManager>::Set(created);
  return created;
}

void NotificationManager::Install() {
  LoaderSteps& steps = LoaderSteps::Current();
  // Both steps look the manager up when they run, so Install itself creates no object.
  steps.createNotifications = [] { Instance(); };
  steps.notificationsLoaded = [] { Instance().OnApplicationLoaded(); };
}

NotificationManager* NotificationManager::Find() {
  return core::SceneInstance<NotificationManager>::Get();
}

void NotificationManager::Awake() {
  core::SceneInstance<NotificationManager>::SetFirst(*this);
}

void NotificationManager::OnDestroy() {
  // The listener captures this, so it must leave the center before the object goes. Token 0 means
  // none was added, since the center hands out tokens from 1.
  if (listenerToken_ != 0 && notificationCenter != nullptr) {
    notificationCenter->RemoveNotificationReceivedListener(listenerToken_);
  }
  listenerToken_ = 0;
}

void NotificationManager::OnApplicationLoaded() {
  // Returning here leaves the center unbound, so with the switch off later pauses schedule nothing
  // either, unless a center was set from outside.
  if (!TagManager::LocalNotificationEnabled()) return;
  StartCoroutine(BindCenter());
  // The calls below use the pointer at once, so it is set here in case the routine has not done
  // so.
  if (notificationCenter == nullptr) notificationCenter = &AndroidCenter::Instance();  // inactive
  // Init comes before the scheduling below because every notification names the channel that Init
  // registers.
  notificationCenter->Init();
  // Keeps a repeated call from adding a second listener.
  if (listenerToken_ == 0) {
    listenerToken_ = notificationCenter->AddNotificationReceivedListener(
        [this](const std::string& id) { OnNotificationReceived(id); });
  }
  CheckIfAppOpenedByNotification();
  ResetRegularNotifications();
}

engine::Routine NotificationManager::BindCenter() {
  notificationCenter = &AndroidCenter::Instance();
  co_await engine::NextFrame();
}

void NotificationManager::ResetRegularNotifications() {
  if (notificationCenter == nullptr) return;
  std::vector<NotificationID> ids;
  const std::string days = TagManager::LocalNotificationOrdinalDays();
  // With the list "1,3,x,7", 1 and 7 give ids 30004 and 30007; 3 is a number without a reminder
  // and x is no number, so both are left out.
  for (const auto& entry : AppDelegate::ComponentsSeparatedByString(days, ",")) {
    const auto day = StringParse::ToInt(entry);
    if (!day) continue;  // not a whole number: skipped
    if (const auto id = NotificationIDs::DayReminder(*day)) ids.push_back(*id);
  }
  ResetNotifications(ids);
}

void NotificationManager::ResetNotifications(const std::vector<NotificationID>& ids) {
  if (notificationCenter == nullptr) return;
  for (const NotificationID id : ids) {
    // Clears the scheduled and the displayed notification of this id before the new one is set. An
    // id that is no day reminder is cancelled and not set again, because SetNotification ignores
    // it.
    notificationCenter->CancelNotification(static_cast<int>(id));
    SetNotification(static_cast<int>(id));
  }
}

void NotificationManager::SetNotification(int nID) {
  const int days = NotificationIDs::DaysOf(nID);
  // DaysOf serves as the filter as well as the delay: 30006 gives 5 and is scheduled five days
  // ahead, while 20001 gives 0 and stops here.
  if (days == 0 || notificationCenter == nullptr) return;
  notificationCenter->SetDailyNotification(nID, GetOrdinalDayTitle(nID), GetOrdinalDayMessage(nID),
                                           days, true);
}

// Covers the same four ids as DaysOf; a new day reminder needs a case here and in
// GetOrdinalDayMessage, or it would be sent with empty texts.
std::string NotificationManager::GetOrdinalDayTitle(int nID) {
  switch (static_cast<NotificationID>(nID)) {
    case NotificationID::k1DayNotificationId:
      return "Come Back to Sea!🦈";
    case NotificationID::k2DaysNotificationId:
      return "Its Feast Time!✌️";
    case NotificationID::k5DaysNotificationId:
      return "Dauky battle🔥";
    case NotificationID::k7DaysNotificationId:
      return "Opponents are getting bigger";
    default:
      return "";
  }
}

std::string NotificationManager::GetOrdinalDayMessage(int nID) {
  switch (static_cast<NotificationID>(nID)) {
    case NotificationID::k1DayNotificationId:
      return "Your next opponent is ready and impatient to take you on!!";
    case NotificationID::k2DaysNotificationId:
      return "Humans are chilling around";
    case NotificationID::k5DaysNotificationId:
      return "Time to shoot till you drop. Your guns have been restored!!";
    case NotificationID::k7DaysNotificationId:
      return "Don't fall behind";
    default:
      return "";
  }
}

void NotificationManager::OnApplicationPause(bool paused) {
  // The delay counts from the moment of scheduling, so each pause starts it afresh: a player who
  // leaves the app every day keeps pushing the 2-day reminder back.
  if (paused) ResetRegularNotifications();
}

void NotificationManager::CheckIfAppOpenedByNotification() {
  if (notificationCenter == nullptr || !notificationCenter->IsAppOpenedWithNotification()) return;
  const std::string text = notificationCenter->GetOpeningNotificationId();
  if (text.empty()) return;
  const auto id = NotificationIDs::Parse(text);
  // The launch text comes from outside the enum, so only ids known to the table go on to the
  // event.
  if (!id) {
    spdlog::info("NotificationManager: opened from an unknown notification; ignored");
    return;
  }
  ProcessClickedNotification(static_cast<int>(*id));
}

void NotificationManager::ProcessClickedNotification(int notificationID) {
  StartCoroutine(SendEvent(notificationID));
}

engine::Routine NotificationManager::SendEvent(int id) {
  // The wait hands control back to the engine, which is why the center is tested again after it.
  co_await engine::WaitForSeconds(kClickedEventDelay);
  FirebaseManager::GetInstance().LogAnalyticsEvent(NotificationIDs::EventName(id));
  ProvideContentForClickedNotification(id);
  if (notificationCenter != nullptr) notificationCenter->CancelNotification(id);
}

void NotificationManager::ProvideContentForClickedNotification(int notificationID) {
  // Ids other than day reminders give 0 coins and write no line; 30006 writes the 5-day line with
  // 100 coins.
  if (const int coins = ClickedRewardCoins(notificationID); coins > 0) {
    spdlog::info("NotificationManager: opened from the {}-day reminder, reward {} coins",
                 NotificationIDs::DaysOf(notificationID), coins);
  }
}

// Works out at 20 coins per day of the reminder: 1 day gives 20, 7 days give 140.
int NotificationManager::ClickedRewardCoins(int nID) {
  switch (NotificationIDs::DaysOf(nID)) {
    case 1:
      return 20;
    case 2:
      return 40;
    case 5:
      return 100;
    case 7:
      return 140;
    default:
      return 0;
  }
}

std::string NotificationManager::GetRandomGreeting() const {
  auto& random = engine::Process::Current().random();
  // Relies on Range leaving out its upper bound: three greetings need an index from 0 to 2.
  // GetRandomMessage depends on the same rule.
  return kGreetings[static_cast<std::size_t>(random.Range(0, static_cast<int>(kGreetings.size())))];
}

std::string NotificationManager::GetRandomMessage() const {
  auto& random = engine::Process::Current().random();
  return kMessages[static_cast<std::size_t>(random.Range(0, static_cast<int>(kMessages.size())))];
}

}  // namespace Tovrik
