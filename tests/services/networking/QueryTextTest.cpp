/*
 * Pins how query values are cleaned, encoded and parsed, and how a country is taken from a locale
 * name.
 */
#include <gtest/gtest.h>

#include "src/services/networking/QueryText.h"
#include "src/services/standins/telemetry/LocaleCountryCode.h"

namespace {

using Tovrik::QueryText;

TEST(QueryText, BlanksAreRemovedAndReservedCharactersEncoded) {
  // Encoding works per UTF-8 byte, so C3 A7 gives %C3%A7. That literal is split because the "a"
  // after \xA7 would be read as another hex digit.
  const struct {
    const char* value;
    const char* encoded;
  } cases[] = {
      {"Android OS 11 / API-30", "AndroidOS11%2FAPI-30"},
      {"a&b=c", "a%26b%3Dc"},
      {"#+?%", "%23%2B%3F%25"},
      {"Session-brelmund-1-qvrn-x_y.z~", "Session-brelmund-1-qvrn-x_y.z~"},
      {"Fran\xC3\xA7"
       "ais",
       "Fran%C3%A7ais"},
      {"", ""},
  };
  for (const auto& c : cases) {
    QueryText q;
    q.Add("k", c.value);
    EXPECT_EQ(q.Encoded(), std::string("k=") + c.encoded) << c.value;
  }
}

TEST(QueryText, ParseKeepsOrderAndEmptyValues) {
  // Blanks go from keys too, and a bare "flag" gains an "=".
  const auto q = QueryText::Parse("a=1&c2=&b = x y&flag");
  EXPECT_EQ(q.Encoded(), "a=1&c2=&b=xy&flag=");
}

TEST(LocaleCountryCode, TerritoryOfTheLocale) {
  EXPECT_EQ(Tovrik::LocaleCountryCode::TerritoryOf("de_AT.UTF-8"), "AT");
  // Lower case is raised; names without "_" have no territory.
  EXPECT_EQ(Tovrik::LocaleCountryCode::TerritoryOf("en_us"), "US");
  EXPECT_EQ(Tovrik::LocaleCountryCode::TerritoryOf("C.UTF-8"), std::nullopt);
  EXPECT_EQ(Tovrik::LocaleCountryCode::TerritoryOf("POSIX"), std::nullopt);
}

}  // namespace
