#pragma once

#include <functional>
#include <string>

namespace Tovrik {

// The game's side of the device notifications.
class INotificationCenter {
 public:
  using Listener = std::function<void(const std::string&)>;

  virtual ~INotificationCenter() = default;
  // Listeners of OnNotificationReceived (the notification's intent data); the token removes one.
  virtual int AddNotificationReceivedListener(Listener listener) = 0;
  virtual void RemoveNotificationReceivedListener(int token) = 0;
  virtual void Init() = 0;
  virtual void SetMinutelyNotification(int id, const std::string& title, const std::string& body,
                                       int minutes, bool largeIcon) = 0;
  virtual void SetHourlyNotification(int id, const std::string& title, const std::string& body,
                                     int hrs, bool largeIcon) = 0;
  virtual void SetDailyNotification(int id, const std::string& title, const std::string& body,
                                    int days, bool largeIcon) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelScheduledNotification(int id) = 0;
  virtual void CancelDisplayedNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;
  virtual bool IsAppOpenedWithNotification() = 0;
  // The id text of the notification that opened the app; empty when there is none.
  virtual std::string GetOpeningNotificationId() = 0;
};

}  // namespace Tovrik
