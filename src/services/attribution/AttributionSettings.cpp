#include "src/services/attribution/AttributionSettings.h"

#include <cstdlib>

#include "engine/core/Process.h"

namespace Tovrik {

namespace {
constexpr const char* kDefaultApiKey = "";
}  // namespace

AttributionSettings::AttributionSettings() {
  const char* fromEnvironment = std::getenv(kApiKeyVariable);
  apiKey = fromEnvironment != nullptr ? fromEnvironment : kDefaultApiKey;
}

AttributionSettings& AttributionSettings::Current() {
  return engine::Process::Current().Get<AttributionSettings>();
}

}  // namespace Tovrik
