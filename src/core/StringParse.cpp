/*
 * Turns text into numbers with std::from_chars, which ignores the locale, and accepts a result
 * only when the whole trimmed text was used up. Split cuts a list into pieces that can then be
 * parsed one by one.
 */
#include "src/core/StringParse.h"

#include <charconv>
#include <cmath>
#include <limits>

std::string_view StringParse::Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> StringParse::ToInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so it is dropped here to let "+5" read as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12abc" stops before the end and 99999999999 sets a range error; both give none.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> StringParse::ToDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", hence the extra finite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> StringParse::WholeToInt(double value) {
  if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::vector<std::string> StringParse::Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  while (true) {
    const auto pos = text.find(sep);
    parts.emplace_back(text.substr(0, pos));
    // The last piece has no separator after it, so "1,,2" gives "1", "" and "2".
    if (pos == std::string_view::npos) return parts;
    text.remove_prefix(pos + 1);
  }
}
