/*
 * Keeps the whole table as one string and cuts it up afresh for each query, so no index is kept
 * between calls. Loading only replaces that string; a lookup splits it into lines, finds the
 * language column in the first one, then walks the lines to collect keys and texts. Header and
 * body lines go through the same quote-aware splitter, which keeps their column numbers in step.
 * The line and field views passed between these steps point into csvFile, so they hold only while
 * that string is left unchanged.
 */
#include "src/shell/localization/CSVLoader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"

namespace {
std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of a UTF-8 text can be when plain char is signed.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The two ends lose different characters: a trailing space stops the second loop and stays. The
// raw field `"Play "` followed by a carriage return becomes `Play ` with its space.
std::string Trim(std::string_view field) {
  std::size_t begin = 0;
  while (begin < field.size() && (field[begin] == ' ' || field[begin] == '"')) ++begin;
  std::size_t end = field.size();
  while (end > begin && (field[end - 1] == '\r' || field[end - 1] == '"')) --end;
  return std::string(field.substr(begin, end - begin));
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

bool CSVLoader::LoadCSV() {
  // Emptied before the file is opened, so a failed load leaves an empty table and not the one
  // loaded earlier.
  csvFile.clear();
  const auto file =
      engine::Process::Current().platform().AssetsPath() / (std::string(kResourceName) + ".csv");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    spdlog::warn("[Localization] the table {} is missing; every text shows its key", file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  LoadCSVText(text.str());
  return true;
}

void CSVLoader::LoadCSVText(std::string text) {
  // Left in place, the mark would sit in front of the first header field, and Trim would stop at
  // it before reaching an opening quote.
  if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  csvFile = std::move(text);
}

std::vector<std::string_view> CSVLoader::Lines() const {
  std::vector<std::string_view> lines;
  std::string_view rest(csvFile);
  // The piece after the last separator is pushed before the loop ends, so the result has at least
  // one element even for an empty table. Callers rely on this when they take lines.front()
  // unchecked.
  while (true) {
    const std::size_t end = rest.find(lineSeperator);
    lines.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

namespace {
// Calls `field(index, text)` for each raw field of a line, in one pass after one count of its
// quotes: a comma separates when the rest of the line after it holds an even number of quotes.
template <class FieldFn>
std::size_t ForEachField(std::string_view line, FieldFn&& field) {
  // Counted once and lowered at each quote passed, so a comma's test needs no second scan. In
  // `a,"b,c"` the count is 2 at the first comma, which separates, and 1 at the second, which stays
  // in the text.
  std::size_t quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::size_t index = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAfter;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      field(index++, line.substr(start, i - start));
      start = i + 1;
    }
  }
  // The tail is reported even when empty, so an empty line still yields one field. The returned
  // count is the last index plus one.
  field(index++, line.substr(start));
  return index;
}
}  // namespace

std::vector<std::string> CSVLoader::SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  ForEachField(line,
               [&fields](std::size_t, std::string_view text) { fields.push_back(Trim(text)); });
  return fields;
}

bool CSVLoader::CheckAvailableLanguage(const std::string& attributeID) const {
  const auto lines = Lines();
  const auto header = SplitFields(lines.front());
  const std::string wanted = Lower(attributeID);
  // An empty string is found inside every name, so without this test any table with a language
  // column would seem to offer the language.
  if (wanted.empty()) return false;
  return std::any_of(header.begin() + 1, header.end(), [&](const std::string& name) {
    return Lower(name).find(wanted) != std::string::npos;
  });
}

// Two passes let a column with the exact spelling win over one further left that matches only when
// case is ignored. Within a pass the leftmost match wins, and part of a name is enough: "chinese"
// would pick whichever Chinese column comes first.
int CSVLoader::FindColumn(const std::vector<std::string>& header,
                          const std::string& attributeID) const {
  if (attributeID.empty()) return -1;
  for (std::size_t c = 1; c < header.size(); ++c)
    if (header[c].find(attributeID) != std::string::npos) return static_cast<int>(c);
  const std::string wanted = Lower(attributeID);
  for (std::size_t c = 1; c < header.size(); ++c)
    if (Lower(header[c]).find(wanted) != std::string::npos) return static_cast<int>(c);
  return -1;
}

CSVLoader::Dictionary CSVLoader::GetDictionaryValues(const std::string& attributeID) const {
  Dictionary values;
  const auto lines = Lines();
  const int column = FindColumn(SplitFields(lines.front()), attributeID);
  if (column < 0) {
    spdlog::warn("[Localization] the table has no column for \"{}\"; every text shows its key",
                 attributeID);
    return values;
  }
  const auto c = static_cast<std::size_t>(column);
  // Lines too short for the column are counted and reported in one line: a table of many such
  // lines must not cost a log line each.
  std::size_t skipped = 0;
  std::size_t firstSkipped = 0;
  std::size_t firstSkippedFields = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Files with Windows line endings leave a lone carriage return on blank lines. Neither these
    // nor the empty piece after a final newline should be counted as too short.
    if (lines[n].empty() || lines[n] == "\r") continue;
    // Only the key and the wanted text are taken out of the line.
    std::string_view key;
    std::string_view text;
    const std::size_t count = ForEachField(lines[n], [&](std::size_t i, std::string_view field) {
      if (i == 0) key = field;
      if (i == c) text = field;
    });
    // Column 2 needs at least three fields, so a count equal to the column index is already too
    // short. Only the first such line is remembered, with n + 1 turning the index into a line
    // number counted from 1.
    if (count <= c) {
      if (skipped++ == 0) {
        firstSkipped = n + 1;
        firstSkippedFields = count;
      }
      continue;
    }
    // Trim returns new strings, so the dictionary owns its contents and can outlive the loader and
    // its table text.
    values.try_emplace(Trim(key), Trim(text));
  }
  if (skipped == 1) {
    spdlog::warn("[Localization] line {} has {} fields and no \"{}\" text; skipped", firstSkipped,
                 firstSkippedFields, attributeID);
  } else if (skipped > 1) {
    spdlog::warn(
        "[Localization] {} lines have no \"{}\" text (the first, line {}, has {} fields); "
        "skipped",
        skipped, attributeID, firstSkipped, firstSkippedFields);
  }
  return values;
}
