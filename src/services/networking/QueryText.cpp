/*
 * Collects key and value pairs in order and writes them as a URL query. Values are stored raw, and
 * spaces are removed and bytes encoded only in Encoded, so "&" or "=" inside an added value cannot
 * split it.
 */
#include "src/services/networking/QueryText.h"

namespace Tovrik {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string Piece(std::string_view text) {
  return QueryText::PercentEncode(QueryText::RemoveBlanks(text));
}

}  // namespace

QueryText& QueryText::Add(std::string key, std::string value) {
  // Repeated keys are kept, not merged.
  pairs_.emplace_back(std::move(key), std::move(value));
  return *this;
}

QueryText& QueryText::Add(std::string key, std::int64_t value) {
  return Add(std::move(key), std::to_string(value));
}

QueryText QueryText::Parse(std::string_view text) {
  QueryText query;
  while (!text.empty()) {
    const auto amp = text.find('&');
    const std::string_view entry = text.substr(0, amp);
    const auto eq = entry.find('=');
    // Empty entries are skipped and a bare key gets an empty value: "a=1&&b" gives a=1 and b=.
    // Only the first "=" splits, so "k=x=y" has the value "x=y".
    if (!entry.empty()) {
      if (eq == std::string_view::npos) {
        query.Add(std::string(entry), std::string());
      } else {
        query.Add(std::string(entry.substr(0, eq)), std::string(entry.substr(eq + 1)));
      }
    }
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return query;
}

std::string QueryText::Encoded() const {
  std::string out;
  for (const auto& [key, value] : pairs_) {
    // Each pair writes at least "=", so an empty result reliably means the first pair.
    if (!out.empty()) out += '&';
    out += Piece(key);
    out += '=';
    out += Piece(value);
  }
  return out;
}

std::string QueryText::RemoveBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string QueryText::PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps bytes from 0x80 up positive, so the shift stays within the digit
  // table: 0xC3 becomes "%C3".
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace Tovrik
