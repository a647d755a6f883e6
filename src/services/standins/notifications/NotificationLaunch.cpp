/*
 * Keeps the opening id in one instance reached through ProcessSingleton, so the static methods
 * share it; an empty id still counts as set until Clear.
 */
#include "src/services/standins/notifications/NotificationLaunch.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

void NotificationLaunch::SetOpenedByNotification(const std::string& id) {
  core::ProcessSingleton<NotificationLaunch>::Get().openedBy_ = id;
}

void NotificationLaunch::Clear() {
  core::ProcessSingleton<NotificationLaunch>::Get().openedBy_.reset();
}

std::optional<std::string> NotificationLaunch::OpenedBy() {
  return core::ProcessSingleton<NotificationLaunch>::Get().openedBy_;
}

}  // namespace Tovrik
