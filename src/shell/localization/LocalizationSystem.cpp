/*
 * Answers lookups from two maps, English and French, kept in one state shared across the run. The
 * first lookup fills both, so switching between the two languages later needs no reload.
 */
#include "src/shell/localization/LocalizationSystem.h"

#include "src/core/ProcessSingleton.h"
#include "src/shell/localization/CSVLoader.h"

namespace {
struct State {
  LocalizationSystem::Language language = LocalizationSystem::Language::French;
  LocalizationSystem::Dictionary localisedEN;
  LocalizationSystem::Dictionary localisedFR;
  bool isInit = false;
};
State& Current() {
  return core::ProcessSingleton<State>::Get();
}

// A missing key and a key with an empty text give the same result, so callers cannot tell them
// apart.
std::string Find(const LocalizationSystem::Dictionary& texts, const std::string& key) {
  const auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}
}  // namespace

// Returned by reference, so assigning to the result is how the language is changed.
LocalizationSystem::Language& LocalizationSystem::language() {
  return Current().language;
}
bool LocalizationSystem::isInit() {
  return Current().isInit;
}
const LocalizationSystem::Dictionary& LocalizationSystem::localisedEN() {
  return Current().localisedEN;
}
const LocalizationSystem::Dictionary& LocalizationSystem::localisedFR() {
  return Current().localisedFR;
}

void LocalizationSystem::Init() {
  CSVLoader loader;
  loader.LoadCSV();
  State& state = Current();
  state.localisedEN = loader.GetDictionaryValues("en");
  state.localisedFR = loader.GetDictionaryValues("fr");
  // Set whether or not the table could be read, so a missing file is tried once and not again on
  // each lookup.
  state.isInit = true;
}

std::string LocalizationSystem::GetLocalisedValue(const std::string& key) {
  if (!isInit()) Init();
  switch (language()) {
    case Language::English:
      return Find(localisedEN(), key);
    case Language::French:
      return Find(localisedFR(), key);
    default:
      return key;
  }
}
