#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/services/notifications/ILocalNotificationService.h"
#include "src/services/notifications/INotificationCenter.h"

namespace Tovrik {

// The notification center over the device's local-notification service: one channel
// "default_channel", registered on the first Init of the run; every notification carries its id
// as decimal text in its intent data. One object per run (Instance); the service defaults to the
// desktop stand-in (FileNotificationService on the data folder).
class AndroidCenter final : public INotificationCenter {
 public:
  static constexpr const char* kChannelId = "default_channel";
  static constexpr const char* kChannelName = "Default Channel";
  static constexpr const char* kChannelDescription = "Generic Notifications";
  static constexpr const char* kSmallIcon = "icon_small_0";
  static constexpr const char* kLargeIcon = "icon_large_0";

  static AndroidCenter& Instance();

  // Set once the channel is registered.
  bool initialized() const { return initialized_; }

  int AddNotificationReceivedListener(Listener listener) override;
  void RemoveNotificationReceivedListener(int token) override;
  void Init() override;
  void SetMinutelyNotification(int id, const std::string& title, const std::string& body,
                               int minutes, bool largeIcon) override;
  void SetHourlyNotification(int id, const std::string& title, const std::string& body, int hrs,
                             bool largeIcon) override;
  void SetDailyNotification(int id, const std::string& title, const std::string& body, int days,
                            bool largeIcon) override;
  void CancelNotification(int id) override;
  void CancelScheduledNotification(int id) override;
  void CancelDisplayedNotification(int id) override;
  void CancelAllNotifications() override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;
  bool IsAppOpenedWithNotification() override;
  std::string GetOpeningNotificationId() override;

  // The device service; nullptr puts the stand-in back.
  void SetService(std::shared_ptr<ILocalNotificationService> service);
  ILocalNotificationService& service();

 private:
  void Schedule(int id, const std::string& title, const std::string& body, long long seconds,
                bool largeIcon);
  void OnNotificationReceived(const std::string& intentData);

  std::shared_ptr<ILocalNotificationService> service_;
  std::map<int, Listener> listeners_;
  int nextToken_ = 1;
  bool initialized_ = false;
};

}  // namespace Tovrik
