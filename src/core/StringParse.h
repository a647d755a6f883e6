#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strict number parsing for texts that come from outside the program (remote values, pair strings):
// surrounding spaces are allowed, anything else that is not part of the number makes the text
// unreadable (none).
struct StringParse {
  static std::string_view Trim(std::string_view text);
  static std::optional<int> ToInt(std::string_view text);
  static std::optional<double> ToDouble(std::string_view text);
  // A whole number in the range of int, or none.
  static std::optional<int> WholeToInt(double value);
  // Every piece of `text` between the separators, empty ones kept, so that a missing value stays in
  // its place ("" gives one empty piece).
  static std::vector<std::string> Split(std::string_view text, char sep);
};
