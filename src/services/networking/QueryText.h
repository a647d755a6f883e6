#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovrik {

// The data part of a telemetry request: key=value pairs in a fixed order. When the query is written
// out every blank is removed from keys and values (the web service's contract), then each key and
// value is percent-encoded (everything outside the unreserved characters A-Z a-z 0-9 - . _ ~), so a
// value holding "&", "=", "#", "+" or "?" cannot change the shape of the query.
class QueryText {
 public:
  QueryText& Add(std::string key, std::string value);
  QueryText& Add(std::string key, std::int64_t value);
  QueryText& Add(std::string key, int value) { return Add(std::move(key), std::int64_t{value}); }

  // Reads a text of "&"-joined key=value pairs (an entry without "=" is a key with an empty value).
  static QueryText Parse(std::string_view text);

  // "k1=v1&k2=v2...", blanks removed and every key and value encoded.
  std::string Encoded() const;
  const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

  static std::string RemoveBlanks(std::string_view text);
  static std::string PercentEncode(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace Tovrik
