#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovrik {

// The local notifications the game knows, by id.
enum class NotificationID : int {
  kFridayNotificationId = 10001,
  kSatdayNotificationId = 10002,
  k1HourNotificationId = 20001,
  k4HourNotificationId = 20002,
  k8HourNotificationId = 20003,
  k1DayNotificationId = 30004,
  k2DaysNotificationId = 30005,
  k5DaysNotificationId = 30006,
  k7DaysNotificationId = 30007,
  k1MinuteNotificationId = 90001,
  k2MinuteNotificationId = 90002,
};

// Names, analytics events and the day reminders of the notification ids.
struct NotificationIDs {
  // The enumerator's name ("k5DaysNotificationId"); empty for an unknown id.
  static std::string_view Name(int id);
  // The id of a decimal text or of an enumerator name; none for anything else.
  static std::optional<NotificationID> Parse(std::string_view text);
  // The analytics event of a tap on that notification: "Friday" for 10001, else "NotificationClk_"
  // followed by the id's suffix ("5d"), or alone for an id without one.
  static std::string EventName(int id);
  // The day reminder of a "NotificationDays" entry (1, 2, 5, 7); none for any other day.
  static std::optional<NotificationID> DayReminder(int day);
  // The days after which a day reminder fires; 0 for any other id.
  static int DaysOf(int id);
};

}  // namespace Tovrik
