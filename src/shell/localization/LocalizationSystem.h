#pragma once

#include <string>
#include <unordered_map>

// A second, smaller lookup over the localization table with a language fixed in code (French until
// it is changed). It loads the English and French columns on its first lookup. The state belongs
// to the current run.
class LocalizationSystem {
 public:
  enum class Language { English = 0, French = 1, Japanese = 2 };
  using Dictionary = std::unordered_map<std::string, std::string>;

  static Language& language();
  static bool isInit();
  static const Dictionary& localisedEN();
  static const Dictionary& localisedFR();

  // The text of key in the chosen language: empty when English or French has no such key; the key
  // itself for any other language.
  static std::string GetLocalisedValue(const std::string& key);

 private:
  static void Init();
};
