#pragma once

#include <optional>
#include <string>

namespace Tovrik {

// How the desktop run was started: normally, or "as if the notification with that id was tapped"
// (the command-line option --opened-by-notification ID). Held by the current run; set it right
// after the run starts, before the start-up overlay completes.
class NotificationLaunch {
 public:
  static constexpr const char* kOption = "--opened-by-notification";

  static void SetOpenedByNotification(const std::string& id);
  static void Clear();
  // The id text the run was opened with; none for a normal start.
  static std::optional<std::string> OpenedBy();

 private:
  std::optional<std::string> openedBy_;
};

}  // namespace Tovrik
