#pragma once

#include <string>

namespace Tovrik {

// The attribution service's API key: a setting of the build, never part of the code, logged or
// shown. It comes from the environment variable DEEPFIN_TENJIN_API_KEY when set, else the built-in
// default, which is empty (the desktop build has no attribution account). Held by the current run.
struct AttributionSettings {
  static constexpr const char* kApiKeyVariable = "DEEPFIN_TENJIN_API_KEY";

  AttributionSettings();
  static AttributionSettings& Current();

  std::string apiKey;
};

}  // namespace Tovrik
