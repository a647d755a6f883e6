#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Reader of the older localization source, a property-list document: a `plist` element holding a
// `dict` whose children alternate a `key` element naming a language and a `dict` of key/text
// pairs (`key` then `string`). Only that shape is read; anything else in it is skipped.
class PlistReader {
 public:
  using Dictionary = std::unordered_map<std::string, std::string>;
  // Language name -> its key/text pairs.
  using Languages = std::map<std::string, Dictionary>;

  // The languages of the document; nullopt (with a log line) when it is not a well-formed plist of
  // that shape.
  static std::optional<Languages> Parse(std::string_view document);
};
