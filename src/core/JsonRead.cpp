/*
 * Reads JSON numbers into int64 or int without wrapping or rounding them. ToInt64 does the
 * checking by number kind, ToInt narrows its result, and Int and Int64 look a member up first, so
 * a missing member and an unreadable one both end in the fallback.
 */
#include "src/core/JsonRead.h"

#include <cmath>
#include <limits>

namespace {

// 2^63 as a double: the first value past the int64 range (its maximum rounds up to it).
constexpr double kInt64Bound = 9223372036854775808.0;

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::int64_t> JsonRead::ToInt64(const nlohmann::json& value) {
  // Tested first because is_number_integer is also true for unsigned values, and
  // 9223372036854775808 read through that branch would wrap to a negative number.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  const double d = value.get<double>();
  // The lower bound is allowed and the upper one is not, since -2^63 fits and 2^63 does not. So
  // 3.0 reads as 3, while 3.5 is none.
  if (!std::isfinite(d) || std::trunc(d) != d || d < -kInt64Bound || d >= kInt64Bound) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(d);
}

std::optional<int> JsonRead::ToInt(const nlohmann::json& value) {
  const auto wide = ToInt64(value);
  if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*wide);
}

int JsonRead::Int(const nlohmann::json& object, std::string_view key, int fallback) {
  const auto* member = Member(object, key);
  return member ? ToInt(*member).value_or(fallback) : fallback;
}

std::int64_t JsonRead::Int64(const nlohmann::json& object, std::string_view key,
                             std::int64_t fallback) {
  const auto* member = Member(object, key);
  return member ? ToInt64(*member).value_or(fallback) : fallback;
}
