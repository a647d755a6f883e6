#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A resource list: entries of a resource id and an amount joined by ",", entries joined by ";"
// ("2,50;1,200" is 50 food and 200 coins). Every reader of prices and rewards uses this one parser:
// empty entries (a trailing ";") are skipped, and any other entry that is not exactly two integers
// makes the whole list unreadable, so nothing is granted or charged from half a list.
class ResourceList {
 public:
  using Entry = std::pair<int, int>;  // id, amount

  static std::optional<std::vector<Entry>> Parse(const std::string& text);
  // Parse, with a log line naming `what` when the list is unreadable.
  static std::optional<std::vector<Entry>> ParseOrLog(const std::string& text, const char* what);
};
