/*
 * Resolves ad settings in two steps: a fixed table maps a provider code to a setting name, and a
 * map gives the value of that name. The map starts with built-in defaults, and the first use of
 * the run's instance lays the settings file over them, so the file has to be in place by then.
 * Unknown codes and names give an empty string, not an error.
 */
#include "src/services/ads/AdPlacement.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "src/core/ProcessSingleton.h"

namespace Tovrik {
namespace {

// Holds the name of a setting and not its value, so an override of the value reaches each code
// that uses the name.
struct CodeSetting {
  int code;
  const char* setting;
};

// Codes and the settings of their units. 104-106 share the default FAN placement.
constexpr CodeSetting kCodeSettings[] = {
    {101, "fb_placement_id_high"},
    {102, "fb_placement_id_medium"},
    {103, "fb_placement_id_low"},
    {104, "fb_placement_id_default"},
    {105, "fb_placement_id_default"},
    {106, "fb_placement_id_default"},
    {201, "admob_adunit_id_25"},
    {202, "admob_adunit_id_20"},
    {203, "admob_adunit_id_15"},
    {204, "admob_adunit_id_10"},
    {205, "admob_adunit_id_07"},
    {206, "admob_adunit_id_05"},
    {207, "admob_adunit_id_03"},
    {208, "admob_adunit_id_default"},
    {301, "facebook_interstitial_id_01"},
    {302, "facebook_interstitial_id_02"},
    {401, "admob_interstitial_id_01"},
    {402, "admob_interstitial_id_02"},
    {403, "admob_interstitial_id_03"},
    {404, "admob_interstitial_id_04"},
    {501, "ironsrc_default_rewardedKey"},
    {601, "ironsrc_default_interstitialKey"},
    {701, AdPlacement::applovin_default_rewarded_key},
    {801, AdPlacement::applovin_default_interstitial_key},
};

// Defaults: ids of the local ad stand-in (no real account stands behind them).
std::map<std::string, std::string> Defaults() {
  std::map<std::string, std::string> values;
  // Code 201, for example, gives the entry admob_adunit_id_25 the value local_admob_adunit_id_25.
  // Codes that share a name write the same value again.
  for (const CodeSetting& entry : kCodeSettings)
    values[entry.setting] = std::string("local_") + entry.setting;
  // Copied after the loop because the loop fills the default entry. The copies are separate
  // entries, so a later override of the default leaves them unchanged.
  values["fb_placement_id_upperTH"] = values["fb_placement_id_default"];
  values["fb_placement_id_lowerTH"] = values["fb_placement_id_default"];
  // The loop has already given the rewarded and interstitial entries a generated value; these
  // lines replace it and so must follow the loop.
  values[AdPlacement::applovin_default_rewarded_key] = "00000000000000a1";
  values[AdPlacement::applovin_default_interstitial_key] = "00000000000000b1";
  values[AdPlacement::applovin_default_banner_key] = "00000000000000c1";
  values[AdPlacement::admob_app_id] = "local_admob_app_id";
  values[AdPlacement::admob_adunit_id_75] = "";
  values[AdPlacement::fb_placement_id] = "local_fb_placement_id";
  values[AdPlacement::ironsrc_app_key] = "local_ironsrc_app_key";
  // 86 characters, the length of the mediation service's keys.
  values[AdPlacement::applovin_app_key] =
      "LOCAL_STANDIN_SDK_KEY_not-a-real-account-key_00000000000000000000000000000000000000000";
  return values;
}

}  // namespace

AdPlacement::AdPlacement() : values_(Defaults()) {}

AdPlacement& AdPlacement::Current() {
  // The constructor runs when the holder is first made, which ties the reading of the file to the
  // first use and keeps later calls from repeating it.
  struct Holder {
    AdPlacement placement;
    Holder() {
      placement.LoadOverrides(engine::Process::Current().platform().PersistentDataPath() /
                              kSettingsFileName);
    }
  };
  return core::ProcessSingleton<Holder>::Get().placement;
}

std::string AdPlacement::Get(const std::string& name) const {
  // A lookup with find adds nothing to the map, whereas operator[] would insert an empty entry and
  // is not allowed in a const method.
  const auto it = values_.find(name);
  return it == values_.end() ? std::string() : it->second;
}

void AdPlacement::Set(const std::string& name, std::string value) {
  values_[name] = std::move(value);
}

std::string AdPlacement::SettingOfCode(int code) {
  for (const CodeSetting& entry : kCodeSettings)
    if (entry.code == code) return entry.setting;
  return {};
}

// Code 105 leads to fb_placement_id_default and then to that setting's value; a code such as 999
// has no table entry and gives an empty string.
std::string AdPlacement::UnitIdOfCode(int code) const {
  const std::string setting = SettingOfCode(code);
  return setting.empty() ? std::string() : Get(setting);
}

void AdPlacement::LoadOverrides(const std::filesystem::path& file) {
  // With an error code, exists returns false on a failed check and does not throw, so such a file
  // is treated as missing.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  std::ifstream in(file);
  // With exceptions turned off, a syntax error gives a discarded value. The check below also turns
  // away valid JSON of another kind, such as an array.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    spdlog::warn("AdPlacement: {} is not a JSON object; the built-in ad settings stay",
                 file.filename().string());
    return;
  }
  for (const auto& [name, value] : json.items()) {
    if (!value.is_string()) {
      spdlog::warn("AdPlacement: setting {} is not a text; ignored", name);
      continue;
    }
    // Names outside the defaults are stored too, an empty text also replaces a default, and
    // settings absent from the file keep their values.
    values_[name] = value.get<std::string>();
  }
}

}  // namespace Tovrik
