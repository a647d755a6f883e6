#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// Whole numbers read from JSON written outside this run (data files, saved state). A number that
// does not fit the type, a fraction or a value of another kind is unreadable (none), where a plain
// `get<int>()` would convert out of range.
struct JsonRead {
  static std::optional<std::int64_t> ToInt64(const nlohmann::json& value);
  static std::optional<int> ToInt(const nlohmann::json& value);
  // The member `key` of `object` as a number, or `fallback` when it is missing or unreadable.
  static int Int(const nlohmann::json& object, std::string_view key, int fallback);
  static std::int64_t Int64(const nlohmann::json& object, std::string_view key,
                            std::int64_t fallback);
};
