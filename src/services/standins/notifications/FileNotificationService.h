#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/services/notifications/ILocalNotificationService.h"

namespace Tovrik {

// The desktop's local-notification service. The registered channels, the scheduled and the
// displayed notifications are kept in a JSON file of the data folder ("notifications.json",
// rewritten through a temporary file and a rename after every change), so a schedule made in one
// run is still there in the next and a person can read it. A damaged file is moved aside (with a
// log line) and the service starts empty. The launch intent is the run's --opened-by-notification
// id (NotificationLaunch). Nothing fires by itself: Deliver (tests) or DeliverDue shows one.
class FileNotificationService final : public ILocalNotificationService {
 public:
  static constexpr const char* kFileName = "notifications.json";

  explicit FileNotificationService(std::filesystem::path file);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelScheduled(int id) override;
  void CancelDisplayed(int id) override;
  void CancelAll() override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;
  std::optional<std::string> LaunchIntent() const override;
  void SetReceivedHandler(std::function<void(const std::string&)> handler) override;

  // Shows a scheduled notification now (it moves to the displayed ones) and reports it to the
  // running app; false when the id is not scheduled.
  bool Deliver(int id);
  // Delivers every scheduled notification whose fire time has come; returns how many.
  int DeliverDue(std::int64_t nowUnix);

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
  const std::vector<LocalNotification>& displayed() const { return displayed_; }
  const LocalNotification* FindScheduled(int id) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  void Save() const;

  std::filesystem::path file_;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> scheduled_;
  std::vector<LocalNotification> displayed_;
  std::function<void(const std::string&)> received_;
};

}  // namespace Tovrik
