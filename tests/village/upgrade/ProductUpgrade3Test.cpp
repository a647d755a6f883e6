#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "src/village/upgrade/ProductUpgrade3.h"

namespace {

// The panel's short amounts: truncated thousands, millions and billions, each from ten of them.
TEST(ProductUpgrade3, ShortensLargeAmounts) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {9'999, "9999"},
               {10'000, "10 K"},
               {9'999'999, "9999 K"},
               {12'345'678, "12 M"},
               {9'999'999'999, "9999 M"},
               {10'000'000'000, "10 B"}};
  for (const auto& c : cases)
    EXPECT_EQ(ProductUpgrade3::GetStringFromValue(c.value), c.text) << c.value;
}

}  // namespace
