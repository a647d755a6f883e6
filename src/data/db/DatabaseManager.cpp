#include "src/data/db/DatabaseManager.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"

namespace {

constexpr const char* kDbVersionKey = "DBversion";
constexpr const char* kDomainIdKey = "DomainId";
constexpr const char* kGameDataA = "scores-A.sqlite";
constexpr const char* kGameDataB = "scores-B.sqlite";
constexpr const char* kPlayerFile = "scores.sqlite";
constexpr int kDomainA = 1;
constexpr int kDomainB = 2;

// The whole version string as one decimal number ("1.25" is 1.25); false when it is not one.
bool ParseVersion(const std::string& text, float& out) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(first, last, out, std::chars_format::fixed);
  return ec == std::errc() && ptr == last;
}

}  // namespace

DatabaseManager& DatabaseManager::sharedManager(bool replaceDBFile) {
  auto& slot = core::ProcessSingleton<Slot>::Get();
  if (!slot.Instance) slot.Instance = Create(replaceDBFile);
  return *slot.Instance;
}

bool DatabaseManager::Exists() {
  auto* slot = core::ProcessSingleton<Slot>::Find();
  return slot != nullptr && slot->Instance != nullptr;
}

std::unique_ptr<DatabaseManager> DatabaseManager::Create(bool replaceDBFile) {
  auto manager = std::make_unique<DatabaseManager>();
  manager->Init(replaceDBFile);
  return manager;
}

bool DatabaseManager::CanReplaceDBFile() {
  const std::string& text = engine::Process::Current().platform().Version();
  float version = 0.0f;
  if (!ParseVersion(text, version)) {
    spdlog::warn("[db] app version \"{}\" is not a decimal number; game data is not replaced",
                 text);
    return false;
  }
  if (engine::PlayerPrefs::GetFloat(kDbVersionKey, 0.0f) >= version) return false;
  engine::PlayerPrefs::SetFloat(kDbVersionKey, version);
  return true;
}

int DatabaseManager::GetDomainType() {
  return AppDelegate::GetDomainType() == DomainType::B ? kDomainB : kDomainA;
}

bool DatabaseManager::Init(bool replaceDBFile) {
  Log::L("Domin id -> " + std::to_string(engine::PlayerPrefs::GetInt(kDomainIdKey, 0)));
  const char* gameData = GetDomainType() == kDomainB ? kGameDataB : kGameDataA;
  dataServiceLocal = std::make_unique<DataService>(gameData, replaceDBFile);
  if (replaceDBFile && dataServiceLocal->CopyFailed()) {
    // The new game data did not arrive: forget the stored version so the next start tries again.
    engine::PlayerPrefs::DeleteKey(kDbVersionKey);
  }
  dataService = std::make_unique<DataService>(kPlayerFile, false);
  return true;
}

void DatabaseManager::Close() {
  if (dataService) dataService->Close();
  if (dataServiceLocal) dataServiceLocal->Close();
}
