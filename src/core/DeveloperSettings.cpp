/*
 * Reads the environment only at construction, so later changes to the variable do not reach an
 * existing instance.
 */
#include "src/core/DeveloperSettings.h"

#include <cstdlib>

#include "src/core/ProcessSingleton.h"

namespace {
constexpr const char* kDefaultCodeWord = "quilmo";
}

DeveloperSettings::DeveloperSettings() {
  const char* fromEnvironment = std::getenv(kCodeWordVariable);
  // A variable set to nothing is not null, so it gives an empty code word.
  codeWord_ = fromEnvironment != nullptr ? fromEnvironment : kDefaultCodeWord;
}

DeveloperSettings& DeveloperSettings::Current() {
  return core::ProcessSingleton<DeveloperSettings>::Get();
}
