/*
 * Answers typed reads of remote values by asking the run's FirebaseManager each time and
 * converting what it holds; nothing is cached here, so an activation shows in the next read. Each
 * getter tests the alternatives of RemoteValue in turn and answers none where its type has no
 * reading of the stored one. Readiness is a separate question: the getters do not check IsReady
 * themselves.
 */
#include "src/services/analytics/FirebaseRemoteConfigSource.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "src/services/analytics/FirebaseManager.h"

namespace Tovrik {

namespace {
// Looks the manager up without creating it, so a read before the manager exists answers none and
// has no side effect.
std::optional<RemoteValue> ValueOf(const std::string& key) {
  const FirebaseManager* manager = FirebaseManager::Instance();
  if (!manager) return std::nullopt;
  return manager->GetRemoteValue(key);
}

std::optional<double> NumberFromText(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be one finite number: "1.5" gives 1.5, while "12abc", " 3", an empty text,
  // "inf" and a value too large for a double give none.
  if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string TextOfNumber(double value) {
  // Whole numbers are written without decimals, 3.0 as "3", whereas 2.5 becomes "2.500000". The
  // limit keeps the cast well inside the range of long long.
  if (std::floor(value) == value && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  return std::to_string(value);
}
}  // namespace

bool FirebaseRemoteConfigSource::IsReady() const {
  const FirebaseManager* manager = FirebaseManager::Instance();
  return manager && manager->IsInitiated();
}

bool FirebaseRemoteConfigSource::HasKey(const std::string& key) const {
  return ValueOf(key).has_value();
}

std::optional<std::string> FirebaseRemoteConfigSource::GetString(const std::string& key) const {
  const auto value = ValueOf(key);
  if (!value) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&*value)) return std::to_string(*whole);
  if (const auto* number = std::get_if<double>(&*value)) return TextOfNumber(*number);
  // The three other alternatives are ruled out above, so the value is a bool here and std::get
  // cannot throw. A new alternative in RemoteValue would need its own test before this line.
  return std::get<bool>(*value) ? "true" : "false";
}

std::optional<double> FirebaseRemoteConfigSource::GetNumber(const std::string& key) const {
  const auto value = ValueOf(key);
  if (!value) return std::nullopt;
  if (const auto* whole = std::get_if<std::int64_t>(&*value)) return static_cast<double>(*whole);
  if (const auto* number = std::get_if<double>(&*value)) return *number;
  if (const auto* text = std::get_if<std::string>(&*value)) return NumberFromText(*text);
  // Only a bool gets this far; it has no numeric reading.
  return std::nullopt;
}

// Accepts a stored bool or exactly the lower-case texts "true" and "false"; "True", "1" and the
// integers 0 and 1 all answer none.
std::optional<bool> FirebaseRemoteConfigSource::GetBool(const std::string& key) const {
  const auto value = ValueOf(key);
  if (!value) return std::nullopt;
  if (const auto* flag = std::get_if<bool>(&*value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&*value)) {
    if (*text == "true") return true;
    if (*text == "false") return false;
  }
  return std::nullopt;
}

}  // namespace Tovrik
