/*
 * Maps notification ids to names, analytics events and day counts. Name, Parse and EventName share
 * one table, while DayReminder and DaysOf are switches that must mirror each other. A new id needs
 * a table row, and a new day reminder also a case in both switches.
 */
#include "src/services/notifications/NotificationID.h"

#include <array>

#include "src/core/StringParse.h"

namespace Tovrik {

namespace {

struct Entry {
  NotificationID id;
  std::string_view name;
  std::string_view suffix;
};

// The size must follow the rows: too many do not compile, too few leave zeroed entries with id 0
// and an empty name.
constexpr std::array<Entry, 11> kEntries{{
    {NotificationID::kFridayNotificationId, "kFridayNotificationId", ""},
    {NotificationID::kSatdayNotificationId, "kSatdayNotificationId", "Satday"},
    {NotificationID::k1HourNotificationId, "k1HourNotificationId", "1hr"},
    {NotificationID::k4HourNotificationId, "k4HourNotificationId", "4hr"},
    {NotificationID::k8HourNotificationId, "k8HourNotificationId", "8hr"},
    {NotificationID::k1DayNotificationId, "k1DayNotificationId", "1d"},
    {NotificationID::k2DaysNotificationId, "k2DaysNotificationId", "2d"},
    {NotificationID::k5DaysNotificationId, "k5DaysNotificationId", "5d"},
    {NotificationID::k7DaysNotificationId, "k7DaysNotificationId", "7d"},
    {NotificationID::k1MinuteNotificationId, "k1MinuteNotificationId", "1m"},
    {NotificationID::k2MinuteNotificationId, "k2MinuteNotificationId", "2m"},
}};

// The pointer refers to the static table, so it stays valid for the whole run; null means an
// unknown id.
const Entry* Find(int id) {
  for (const auto& entry : kEntries) {
    if (static_cast<int>(entry.id) == id) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string_view NotificationIDs::Name(int id) {
  const Entry* entry = Find(id);
  return entry ? entry->name : std::string_view();
}

std::optional<NotificationID> NotificationIDs::Parse(std::string_view text) {
  text = StringParse::Trim(text);
  // A number is settled by id alone: "30006" gives k5DaysNotificationId, while an unlisted one
  // such as "5" gives none and is not tried as a name.
  if (const auto number = StringParse::ToInt(text)) {
    if (Find(*number)) return static_cast<NotificationID>(*number);
    return std::nullopt;
  }
  for (const auto& entry : kEntries) {
    if (entry.name == text) return entry.id;
  }
  return std::nullopt;
}

std::string NotificationIDs::EventName(int id) {
  // Friday's table suffix is empty, so without this line its event would be just
  // "NotificationClk_".
  if (id == static_cast<int>(NotificationID::kFridayNotificationId)) return "Friday";
  const Entry* entry = Find(id);
  return "NotificationClk_" + std::string(entry ? entry->suffix : std::string_view());
}

std::optional<NotificationID> NotificationIDs::DayReminder(int day) {
  switch (day) {
    case 1:
      return NotificationID::k1DayNotificationId;
    case 2:
      return NotificationID::k2DaysNotificationId;
    case 5:
      return NotificationID::k5DaysNotificationId;
    case 7:
      return NotificationID::k7DaysNotificationId;
    default:
      return std::nullopt;
  }
}

int NotificationIDs::DaysOf(int id) {
  // The enum has a fixed int type, so casting any int is valid and unknown values reach default.
  switch (static_cast<NotificationID>(id)) {
    case NotificationID::k1DayNotificationId:
      return 1;
    case NotificationID::k2DaysNotificationId:
      return 2;
    case NotificationID::k5DaysNotificationId:
      return 5;
    case NotificationID::k7DaysNotificationId:
      return 7;
    default:
      return 0;
  }
}

}  // namespace Tovrik
