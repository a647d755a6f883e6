#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tovrik {

// A notification channel as the device registers it.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // default importance
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  bool canBypassDnd = false;
};

// One local notification to deliver at `fireTime` (Unix seconds).
struct LocalNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;  // empty when the large icon is used
  std::string largeIcon;
  std::int64_t fireTime = 0;
  std::string intentData;  // given back when the app is opened from it
};

// The device's local-notification service. A real SDK adapter implements it; the desktop stand-in
// (FileNotificationService) keeps the schedule in a file of the data folder.
class ILocalNotificationService {
 public:
  virtual ~ILocalNotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules the notification under its id, replacing one with the same id.
  virtual void Send(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;  // scheduled and displayed
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelDisplayed(int id) = 0;
  virtual void CancelAll() = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
  // The intent data of the notification that launched the app; none for a normal start.
  virtual std::optional<std::string> LaunchIntent() const = 0;
  // Called (on the main thread) with the intent data of a notification that arrives while the app
  // runs.
  virtual void SetReceivedHandler(std::function<void(const std::string&)> handler) = 0;
};

}  // namespace Tovrik
