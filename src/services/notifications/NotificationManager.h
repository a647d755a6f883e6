#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "src/services/notifications/INotificationCenter.h"
#include "src/services/notifications/NotificationID.h"

namespace Tovrik {

// The local reminders of the game: at the end of the start-up loading and whenever the app goes to
// the background it (re)schedules the day reminders of the remote list "NotificationDays" (1, 2, 5
// and 7 days after that moment), and when the app was opened from a notification it sends that
// notification's analytics event 3 s later and cancels it. The remote switch
// "LocalNotificationEnabled" turns the whole feature off for the run.
//
// A behaviour on its own object "NotificationManager" that survives scene loads; Instance makes it
// on first use.
class NotificationManager : public engine::Behaviour {
 public:
  static constexpr float kClickedEventDelay = 3.0f;

  static NotificationManager& Instance();
  // Fills the start-up overlay's notification steps for the run (the object 0.1 s into the
  // start-up, OnApplicationLoaded after loading).
  static void Install();
  // The manager when it exists; null otherwise (creates nothing).
  static NotificationManager* Find();

  // Empty until OnApplicationLoaded binds it.
  INotificationCenter* notificationCenter = nullptr;

  // Called once per run by the start-up overlay.
  void OnApplicationLoaded();
  void ResetRegularNotifications();
  void ResetNotifications(const std::vector<NotificationID>& ids);
  void SetNotification(int nID);
  static std::string GetOrdinalDayTitle(int nID);
  static std::string GetOrdinalDayMessage(int nID);
  void CheckIfAppOpenedByNotification();
  void ProcessClickedNotification(int notificationID);
  void ProvideContentForClickedNotification(int notificationID);
  void OnNotificationReceived(const std::string& notificationID) {}

  // Texts nothing in the game shows.
  std::string GetRandomGreeting() const;
  std::string GetRandomMessage() const;

  // The coin amount a tapped day reminder names in its console line (nothing is granted).
  static int ClickedRewardCoins(int nID);

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine BindCenter();
  engine::Routine SendEvent(int id);

  int listenerToken_ = 0;
};

}  // namespace Tovrik
