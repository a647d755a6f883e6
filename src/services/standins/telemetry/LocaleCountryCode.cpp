/*
 * Derives a two-letter country code from the letters after the underscore in the locale set by the
 * environment.
 */
#include "src/services/standins/telemetry/LocaleCountryCode.h"

#include <cctype>
#include <cstdlib>

namespace Tovrik {

std::optional<std::string> LocaleCountryCode::GetDeviceCountryCode() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    // The first variable that is not empty decides, even without a territory: LC_ALL=C hides
    // LANG=de_AT.
    return TerritoryOf(value);
  }
  return std::nullopt;
}

std::optional<std::string> LocaleCountryCode::TerritoryOf(const std::string& locale) {
  const auto underscore = locale.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  std::string territory;
  for (std::size_t i = underscore + 1; i < locale.size(); ++i) {
    const auto c = static_cast<unsigned char>(locale[i]);
    if (!std::isalpha(c)) break;
    territory += static_cast<char>(std::toupper(c));
  }
  // "en_us" gives "US", while "es_419" has no letters there and gives nothing.
  if (territory.size() != 2) return std::nullopt;
  return territory;
}

}  // namespace Tovrik
