/*
 * Settles on one language column when the instance is made, then answers each lookup from the map
 * built out of it. The order in init matters: the table must be loaded before the system language
 * can be checked against its header, and the language must be settled before the map is filled.
 * Right-to-left reversal is done on each lookup, so valueMap keeps the texts in their stored
 * order.
 */
#include "src/shell/localization/LocalizationManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "src/core/ProcessSingleton.h"

namespace {
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Length of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

LocalizationManager::LocalizationManager() {
  init();
}

LocalizationManager& LocalizationManager::GetInstance() {
  return core::ProcessSingleton<LocalizationManager>::Get();
}

bool LocalizationManager::init() {
  valueMap.clear();
  // Forgetting the reported keys lets a reload log again those that are still missing.
  reportedMissing_.clear();
  csvLoader = CSVLoader();
  csvLoader.LoadCSV();
  // Set before the check, so the default stays in force when the system language has no column.
  localeLanguage = kDefaultLanguage;
  currentLanguageCode = engine::Process::Current().platform().SystemLanguage();
  if (csvLoader.CheckAvailableLanguage(currentLanguageCode)) {
    localeLanguage = Lower(currentLanguageCode);
  } else {
    spdlog::info("inside else, maybe I could not have found the language");
  }
  valueMap = csvLoader.GetDictionaryValues(localeLanguage);
  return true;
}

std::string LocalizationManager::getLocalizedString(const std::string& key) {
  const auto it = valueMap.find(key);
  if (it == valueMap.end()) {
    // The insert succeeds only the first time a key is missed, so a screen that asks repeatedly
    // causes one log line.
    if (reportedMissing_.insert(key).second)
      spdlog::warn("[Localization] no text for the key \"{}\" ({}); showing the key", key,
                   localeLanguage);
    return key;
  }
  return IsRightToLeft() ? GetRTLString(it->second) : it->second;
}

std::string LocalizationManager::getParseAbleString(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // At the last character compare sees only one byte, so a final "%" does not match and is
    // copied as it is. "Hi %@!" becomes "Hi {0}!", with the extra step passing over the "@".
    if (value.compare(i, 2, "%@") == 0) {
      out += "{0}";
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

std::string LocalizationManager::GetRTLString(const std::string& text) {
  std::vector<std::string_view> characters;
  std::string_view rest(text);
  while (!rest.empty()) {
    // The limit keeps a sequence cut off at the end of the text from reaching past it. Moving
    // whole sequences keeps their bytes in order: the bytes 41 C3 A9 come out as C3 A9 41.
    const std::size_t n =
        std::min(SequenceLength(static_cast<unsigned char>(rest.front())), rest.size());
    characters.push_back(rest.substr(0, n));
    rest.remove_prefix(n);
  }
  std::string out;
  out.reserve(text.size());
  for (auto c = characters.rbegin(); c != characters.rend(); ++c) out += *c;
  return out;
}

bool LocalizationManager::IsRightToLeft() const {
  return Lower(currentLanguageCode) == "arabic";
}
