/*
 * Splits a resource list into pairs of numbers in text order, giving up at the first malformed
 * entry. An empty text is a readable list without entries, which callers can tell from the nullopt
 * of a bad one.
 */
#include "src/data/resources/ResourceList.h"

#include <spdlog/spdlog.h>

#include "src/core/StringParse.h"

std::optional<std::vector<ResourceList::Entry>> ResourceList::Parse(const std::string& text) {
  std::vector<Entry> entries;
  std::string::size_type start = 0;
  // With "2,50;" the second pass starts at 5, the text's size, and finds an empty piece; start
  // then becomes 6 and the loop ends.
  while (start <= text.size()) {
    auto end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view piece =
        StringParse::Trim(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (piece.empty()) continue;
    const auto comma = piece.find(',');
    // Refuses an entry with no comma or with more than one, such as "1,2,3".
    if (comma == std::string_view::npos || piece.find(',', comma + 1) != std::string_view::npos)
      return std::nullopt;
    const auto id = StringParse::ToInt(piece.substr(0, comma));
    const auto amount = StringParse::ToInt(piece.substr(comma + 1));
    if (!id || !amount) return std::nullopt;
    entries.emplace_back(*id, *amount);
  }
  return entries;
}

std::optional<std::vector<ResourceList::Entry>> ResourceList::ParseOrLog(const std::string& text,
                                                                         const char* what) {
  auto entries = Parse(text);
  if (!entries)
    spdlog::error("[data] unreadable resource list \"{}\" ({}); nothing applied", text, what);
  return entries;
}
