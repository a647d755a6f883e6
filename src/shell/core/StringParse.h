#pragma once

#include <optional>
#include <string>
#include <string_view>

// Strict number parsing for texts that come from outside the program (remote values, pair strings):
// surrounding spaces are allowed, anything else that is not part of the number makes the text
// unreadable (none).
struct StringParse {
  static std::string_view Trim(std::string_view text);
  static std::optional<int> ToInt(std::string_view text);
  static std::optional<double> ToDouble(std::string_view text);
  // A whole number in the range of int, or none.
  static std::optional<int> WholeToInt(double value);
};
