// The remote configuration file (remote-config.json, --remote-config) and the lists its texts hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz/FuzzFiles.h"
#include "src/core/StringParse.h"
#include "src/services/standins/analytics/LocalRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLogs();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto values = Tovrik::LocalRemoteConfig::ParseValues(text, "fuzz");
  // Input that gives no values is a normal result and ends the run early.
  if (!values) return 0;
  for (const auto& [key, value] : *values) {
    // get_if gives null for a value of another type, so a value that is neither text nor double
    // passes through untouched.
    if (const auto* s = std::get_if<std::string>(&value)) {
      // A text such as "2,50" is read as the parts "2" and "50", then once more whole as a double.
      for (const auto& part : StringParse::Split(*s, ',')) (void)StringParse::ToInt(part);
      (void)StringParse::ToDouble(*s);
    } else if (const auto* d = std::get_if<double>(&value)) {
      (void)StringParse::WholeToInt(*d);
    }
  }
  return 0;
}
