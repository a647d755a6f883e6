#include "src/services/standins/notifications/NotificationLaunch.h"

#include "engine/core/Process.h"

namespace Tovrik {

void NotificationLaunch::SetOpenedByNotification(const std::string& id) {
  engine::Process::Current().Get<NotificationLaunch>().openedBy_ = id;
}

void NotificationLaunch::Clear() {
  engine::Process::Current().Get<NotificationLaunch>().openedBy_.reset();
}

std::optional<std::string> NotificationLaunch::OpenedBy() {
  return engine::Process::Current().Get<NotificationLaunch>().openedBy_;
}

}  // namespace Tovrik
