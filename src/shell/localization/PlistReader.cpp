#include "src/shell/localization/PlistReader.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace {

// One element tag: its name and whether it closes (</x>) or is empty (<x/>).
struct Tag {
  std::string name;
  bool closing = false;
  bool empty = false;
};

std::string Unescape(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool replaced = false;
    if (text[i] == '&') {
      for (const auto& [entity, c] : kEntities) {
        if (text.compare(i, entity.size(), entity) == 0) {
          out += c;
          i += entity.size() - 1;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i];
  }
  return out;
}

// A cursor over the document that steps from tag to tag; throws on a document cut short.
class Cursor {
 public:
  explicit Cursor(std::string_view doc) : doc_(doc) {}

  // The next element tag, skipping the declaration, comments and the doctype.
  Tag Next() {
    for (;;) {
      const std::size_t open = doc_.find('<', pos_);
      if (open == std::string_view::npos) throw std::runtime_error("unexpected end");
      const std::size_t close = doc_.find('>', open);
      if (close == std::string_view::npos) throw std::runtime_error("unclosed tag");
      std::string_view body = doc_.substr(open + 1, close - open - 1);
      pos_ = close + 1;
      if (body.empty() || body.front() == '?' || body.front() == '!') continue;
      Tag tag;
      if (body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
      }
      if (!body.empty() && body.back() == '/') {
        tag.empty = true;
        body.remove_suffix(1);
      }
      tag.name = std::string(body.substr(0, body.find_first_of(" \t\r\n")));
      return tag;
    }
  }
  // The text up to the closing tag of `name`.
  std::string TextUntilClose(const std::string& name) {
    const std::string closing = "</" + name + ">";
    const std::size_t end = doc_.find(closing, pos_);
    if (end == std::string_view::npos) throw std::runtime_error("unclosed " + name);
    std::string text = Unescape(doc_.substr(pos_, end - pos_));
    pos_ = end + closing.size();
    return text;
  }
  // Skips the rest of an element whose opening tag was just read.
  void SkipElement(const Tag& open) {
    if (open.empty) return;
    for (int depth = 1; depth > 0;) {
      const Tag tag = Next();
      if (tag.empty) continue;
      depth += tag.closing ? -1 : 1;
    }
  }

 private:
  std::string_view doc_;
  std::size_t pos_ = 0;
};

void Expect(const Tag& tag, const std::string& name, bool closing) {
  if (tag.name != name || tag.closing != closing)
    throw std::runtime_error("expected " + std::string(closing ? "</" : "<") + name + ">, found " +
                             tag.name);
}

// The key/text pairs of one language's dict (its opening tag already read).
PlistReader::Dictionary ReadPairs(Cursor& cursor) {
  PlistReader::Dictionary pairs;
  for (;;) {
    const Tag tag = cursor.Next();
    if (tag.closing && tag.name == "dict") return pairs;
    Expect(tag, "key", false);
    std::string key = tag.empty ? std::string() : cursor.TextUntilClose("key");
    const Tag value = cursor.Next();
    if (value.closing) throw std::runtime_error("the key " + key + " has no value");
    if (value.name == "string" && !value.closing) {
      std::string text = value.empty ? std::string() : cursor.TextUntilClose("string");
      pairs.emplace(std::move(key), std::move(text));
    } else {
      cursor.SkipElement(value);  // a value that is not text is not a localized string
    }
  }
}

}  // namespace

std::optional<PlistReader::Languages> PlistReader::Parse(std::string_view document) {
  try {
    Cursor cursor(document);
    Expect(cursor.Next(), "plist", false);
    Expect(cursor.Next(), "dict", false);
    Languages languages;
    for (;;) {
      const Tag tag = cursor.Next();
      if (tag.closing && tag.name == "dict") break;
      Expect(tag, "key", false);
      std::string language = tag.empty ? std::string() : cursor.TextUntilClose("key");
      const Tag value = cursor.Next();
      if (value.closing) throw std::runtime_error("the language " + language + " has no value");
      if (value.name == "dict" && value.empty) {
        languages[language] = {};  // a language without texts
      } else if (value.name == "dict") {
        languages[language] = ReadPairs(cursor);
      } else {
        cursor.SkipElement(value);
      }
    }
    return languages;
  } catch (const std::exception& e) {
    spdlog::error("[Localization] the property list is malformed ({}); not used", e.what());
    return std::nullopt;
  }
}
