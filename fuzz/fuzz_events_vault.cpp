// The one-time events vault (eventsvault.json in the data folder).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFiles.h"
#include "src/services/stats/EventsVault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  Tovrik::EventsVault vault;
  vault.SetPath(fuzz::WriteInput(Tovrik::EventsVault::kFileName, data, size));
  vault.Load();
  for (const auto& key : vault.keys()) (void)vault.Contains(key);
  return 0;
}
