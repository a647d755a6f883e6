// The localization table (Localization.csv).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "src/shell/localization/CSVLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  CSVLoader loader;
  // The string is built from pointer and size, as the input has no terminating zero to stop at.
  loader.LoadCSVText(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
