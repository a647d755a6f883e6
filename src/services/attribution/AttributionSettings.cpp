/*
 * Fills in the key while the run's settings object is being constructed, so a later change of the
 * environment does not reach an object already made.
 */
#include "src/services/attribution/AttributionSettings.h"

#include <cstdlib>

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

namespace {
constexpr const char* kDefaultApiKey = "";
}  // namespace

AttributionSettings::AttributionSettings() {
  const char* fromEnvironment = std::getenv(kApiKeyVariable);
  // Only an unset variable gives null; one set to an empty text is used as it is.
  apiKey = fromEnvironment != nullptr ? fromEnvironment : kDefaultApiKey;
}

AttributionSettings& AttributionSettings::Current() {
  return core::ProcessSingleton<AttributionSettings>::Get();
}

}  // namespace Tovrik
