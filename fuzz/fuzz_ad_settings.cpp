// The ad unit settings file (ad-settings.json in the data folder).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFiles.h"
#include "src/services/ads/AdPlacement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  Tovrik::AdPlacement placement;
  placement.LoadOverrides(fuzz::WriteInput(Tovrik::AdPlacement::kSettingsFileName, data, size));
  for (int code : {101, 201, 301, 501, 701, 801, 901}) (void)placement.UnitIdOfCode(code);
  return 0;
}
