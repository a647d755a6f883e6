#pragma once

#include <optional>
#include <string>

#include "src/services/networking/ICountryCode.h"

namespace Tovrik {

// The desktop's stand-in for the native country-code plug-in: the territory of the system locale
// (LC_ALL, then LC_MESSAGES, then LANG; "de_AT.UTF-8" gives "AT"). None for "C", "POSIX" or a
// locale without a territory.
class LocaleCountryCode final : public ICountryCode {
 public:
  std::optional<std::string> GetDeviceCountryCode() override;
  static std::optional<std::string> TerritoryOf(const std::string& locale);
};

}  // namespace Tovrik
