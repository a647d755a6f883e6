#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "src/shell/localization/CSVLoader.h"
#include "src/shell/localization/PlistReader.h"

// The texts of the screens and modes, by key, from the localization table (CSVLoader). The column
// of the device's system language is loaded once per run; English when the table has no column for
// that language. Every screen asks
//
//   LocalizationManager::GetInstance().getLocalizedString("Snipe");
//
// A key the table does not hold comes back unchanged (logged once per key). On an Arabic system
// the text comes back with its characters in reverse order.
//
// The one instance belongs to the current run (engine::Process) and is made on the first call.
class LocalizationManager {
 public:
  static constexpr const char* kDefaultLanguage = "english";

  LocalizationManager();
  static LocalizationManager& GetInstance();

  // Loads the table again (same steps as at creation); true.
  bool init();
  std::string getLocalizedString(const std::string& key);
  // The key unchanged.
  std::string getLocalizedStringForNumber(const std::string& key) const { return key; }
  // Numbers the placeholders of a text: every "%@" becomes "{0}".
  static std::string getParseAbleString(const std::string& value);
  // The text with its characters (code points) in reverse order.
  static std::string GetRTLString(const std::string& text);

  // The older source, "localization.plist" in the packaged assets folder: adds the texts of
  // localeLanguage to valueMap, or those of "english" when the document has no such language. A
  // key valueMap already holds keeps its text. A missing or malformed file adds nothing (logged).
  void PopulateValue();
  static constexpr const char* kPlistFile = "localization.plist";

  std::string localeLanguage = kDefaultLanguage;  // lower-case column name in use
  std::string currentLanguageCode;                // the system language
  CSVLoader csvLoader;
  std::unordered_map<std::string, std::string> valueMap;
  std::optional<PlistReader::Languages> xmd;  // the property-list document, once read

 private:
  // Adds the texts of "english" from the property list.
  void setEnglishAsLocalLanguage();
  void AddPairs(const PlistReader::Dictionary& pairs);
  bool IsRightToLeft() const;
  std::set<std::string> reportedMissing_;
};
