#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reader of the localization table, the text asset "Localization" (Localization.csv in the
// packaged assets folder). The first line names the columns: the key column, then one column per
// language, spelled as the platform's system-language names in lower case ("english",
// "chinesesimplified" ...). Every other line is a key followed by its texts.
//
// Fields are separated by commas; a comma inside double quotes belongs to the text (a comma
// separates only when the rest of the line holds an even number of quote characters). Each field
// is trimmed of leading spaces and quotes and of trailing carriage returns and quotes.
class CSVLoader {
 public:
  static constexpr const char* kResourceName = "Localization";
  using Dictionary = std::unordered_map<std::string, std::string>;

  // Loads the table from the current run's assets folder; false (one log line, empty table) when
  // the file is missing or unreadable.
  bool LoadCSV();
  // Uses the given text as the table.
  void LoadCSVText(std::string text);

  // True when some language column's name, lower-cased, contains attributeID lower-cased.
  bool CheckAvailableLanguage(const std::string& attributeID) const;
  // The key -> text map of the first language column whose name contains attributeID (spelled
  // exactly, else ignoring case). The first line of a key wins; lines too short to hold the
  // column are skipped, with one log line for all of them. Empty (with a log line) when no column
  // matches.
  Dictionary GetDictionaryValues(const std::string& attributeID) const;

  // The trimmed fields of one line.
  static std::vector<std::string> SplitFields(std::string_view line);

  std::string csvFile;                   // the loaded table text
  char lineSeperator = '\n';             // between records
  char surround = '"';                   // quotes a field holding a comma
  std::string fieldSeparator = "\",\"";  // between the quoted fields of the header

 private:
  std::vector<std::string_view> Lines() const;
  // Index of the language column, or -1. The key column (0) is never a language column.
  int FindColumn(const std::vector<std::string>& header, const std::string& attributeID) const;
};
