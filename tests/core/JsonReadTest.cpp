/*
 * Checks that JsonRead hands out a number only when it is whole and fits the type asked for, and
 * otherwise none or the caller's fallback.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "src/core/JsonRead.h"

namespace {

// Numbers from files written outside the run: what fits is read, everything else is none instead
// of an out-of-range conversion.
TEST(JsonRead, ReadsOnlyWholeNumbersThatFit) {
  struct Case {
    const char* text;
    std::optional<int> asInt;
    std::optional<std::int64_t> asInt64;
  };
  // Several rows sit on the edges: 2147483648 is one past the int range but fits 64 bits, and
  // 9223372036854775808 is one past those. 3.0 counts as whole; text, booleans and null are not
  // converted.
  for (const Case& c : {
           Case{"42", 42, 42},
           Case{"-7", -7, -7},
           Case{"3.0", 3, 3},
           Case{"3.5", std::nullopt, std::nullopt},
           Case{"2147483647", 2147483647, 2147483647},
           Case{"2147483648", std::nullopt, 2147483648LL},
           Case{"-2147483649", std::nullopt, -2147483649LL},
           Case{"1e300", std::nullopt, std::nullopt},
           Case{"-1e300", std::nullopt, std::nullopt},
           Case{"9223372036854775807", std::nullopt, INT64_MAX},
           Case{"9223372036854775808", std::nullopt, std::nullopt},
           Case{"9.3e18", std::nullopt, std::nullopt},
           Case{"-9223372036854775808", std::nullopt, INT64_MIN},
           Case{"\"12\"", std::nullopt, std::nullopt},
           Case{"true", std::nullopt, std::nullopt},
           Case{"null", std::nullopt, std::nullopt},
       }) {
    const auto value = nlohmann::json::parse(c.text);
    EXPECT_EQ(JsonRead::ToInt(value), c.asInt) << c.text;
    EXPECT_EQ(JsonRead::ToInt64(value), c.asInt64) << c.text;
  }
}

TEST(JsonRead, MemberFallsBackWhenMissingUnreadableOrNotAnObject) {
  // The fallbacks differ from the stored values, so a result shows where it came from. 1e40 is a
  // valid JSON number that fits neither type; an array has no named members to look up.
  const auto object = nlohmann::json::parse(R"({"a": 5, "b": 1e40, "c": "x"})");
  EXPECT_EQ(JsonRead::Int(object, "a", 1), 5);
  EXPECT_EQ(JsonRead::Int(object, "b", 1), 1);
  EXPECT_EQ(JsonRead::Int(object, "c", 1), 1);
  EXPECT_EQ(JsonRead::Int(object, "missing", 1), 1);
  EXPECT_EQ(JsonRead::Int64(object, "b", -3), -3);
  EXPECT_EQ(JsonRead::Int(nlohmann::json::array({1}), "a", 9), 9);
}

}  // namespace
