// The local notifications file (notifications.json in the data folder).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFiles.h"
#include "src/services/standins/notifications/FileNotificationService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  // The argument is evaluated before the constructor runs, so WriteInput has finished when the
  // service starts.
  Tovrik::FileNotificationService service(
      fuzz::WriteInput(Tovrik::FileNotificationService::kFileName, data, size));
  service.DeliverDue(2'000'000'000);
  // Runs after DeliverDue, so the ids come from the list it left.
  for (const auto& shown : service.displayed()) (void)service.FindScheduled(shown.id);
  return 0;
}
