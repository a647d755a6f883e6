/*
 * Turns requests for delayed notifications into records for the device service and passes arriving
 * notifications back to the registered listeners. The three Set methods convert their unit to
 * seconds and meet in Schedule, which fills one notification and sends it. Init must run before
 * the first send, so that the channel named in the notification is registered and arrivals reach
 * the listeners. Cancels and launch queries go straight to the service, which service() creates
 * when none was set.
 */
#include "src/services/notifications/AndroidCenter.h"

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/services/notifications/NotificationManager.h"
#include "src/services/standins/notifications/FileNotificationService.h"

namespace Tovrik {

namespace {
// The long long type keeps the products in the Set methods out of int arithmetic; 7 * kDay is
// 604800 seconds.
constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;
}  // namespace

AndroidCenter& AndroidCenter::Instance() {
  return core::ProcessSingleton<AndroidCenter>::Get();
}

int AndroidCenter::AddNotificationReceivedListener(Listener listener) {
  // Tokens start at 1 and are not reused, so a caller can keep 0 for "no listener".
  const int token = nextToken_++;
  listeners_.emplace(token, std::move(listener));
  return token;
}

void AndroidCenter::RemoveNotificationReceivedListener(int token) {
  listeners_.erase(token);
}

// A repeated call does nothing until SetService clears the flag. The handler captures this, so the
// service must not call it after this object is gone.
void AndroidCenter::Init() {
  if (initialized_) return;
  NotificationChannel channel;
  channel.id = kChannelId;
  channel.name = kChannelName;
  channel.description = kChannelDescription;
  service().RegisterChannel(channel);
  service().SetReceivedHandler([this](const std::string& data) { OnNotificationReceived(data); });
  initialized_ = true;
}

void AndroidCenter::OnNotificationReceived(const std::string& intentData) {
  // Called only for its effect: the manager exists before the listeners run.
  NotificationManager::Instance();
  const auto listeners = listeners_;  // a listener may remove itself
  for (const auto& [token, listener] : listeners) listener(intentData);
}

void AndroidCenter::SetMinutelyNotification(int id, const std::string& title,
                                            const std::string& body, int minutes, bool largeIcon) {
  Schedule(id, title, body, minutes * kMinute, largeIcon);
}

void AndroidCenter::SetHourlyNotification(int id, const std::string& title, const std::string& body,
                                          int hrs, bool largeIcon) {
  Schedule(id, title, body, hrs * kHour, largeIcon);
}

void AndroidCenter::SetDailyNotification(int id, const std::string& title, const std::string& body,
                                         int days, bool largeIcon) {
  Schedule(id, title, body, days * kDay, largeIcon);
}

void AndroidCenter::Schedule(int id, const std::string& title, const std::string& body,
                             long long seconds, bool largeIcon) {
  LocalNotification notification;
  notification.id = id;
  notification.channel = kChannelId;
  notification.title = title;
  notification.text = body;
  if (largeIcon) {
    notification.largeIcon = kLargeIcon;
  } else {
    notification.smallIcon = kSmallIcon;
  }
  // Counts from now, so scheduling the same id again later moves its delivery time.
  notification.fireTime = engine::Process::Current().clock().NowUnix() + seconds;
  // The id travels as text, 30004 as "30004", which NotificationIDs::Parse can turn back into the
  // id after a launch.
  notification.intentData = std::to_string(id);
  service().Send(notification);
}

void AndroidCenter::CancelNotification(int id) {
  service().Cancel(id);
}

void AndroidCenter::CancelScheduledNotification(int id) {
  service().CancelScheduled(id);
}

void AndroidCenter::CancelDisplayedNotification(int id) {
  service().CancelDisplayed(id);
}

void AndroidCenter::CancelAllNotifications() {
  service().CancelAll();
}

void AndroidCenter::CancelAllScheduledNotifications() {
  service().CancelAllScheduled();
}

void AndroidCenter::CancelAllDisplayedNotifications() {
  service().CancelAllDisplayed();
}

bool AndroidCenter::IsAppOpenedWithNotification() {
  return service().LaunchIntent().has_value();
}

std::string AndroidCenter::GetOpeningNotificationId() {
  return service().LaunchIntent().value_or("");
}

void AndroidCenter::SetService(std::shared_ptr<ILocalNotificationService> service) {
  service_ = std::move(service);
  // A new service has not been given the channel or the handler, so the next Init must register
  // both; the listeners stay.
  initialized_ = false;
}

ILocalNotificationService& AndroidCenter::service() {
  if (!service_) {
    const auto& dataDir = engine::Process::Current().platform().PersistentDataPath();
    service_ =
        std::make_shared<FileNotificationService>(dataDir / FileNotificationService::kFileName);
  }
  return *service_;
}

}  // namespace Tovrik
