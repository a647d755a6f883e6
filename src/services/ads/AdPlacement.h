#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Tovrik {

// The per-app values of the maker's ad accounts: the ad-mediation service's SDK key, application
// ids and the ad-unit id of every provider code. They are settings of the build, held by the
// current run: built-in defaults (values of the local ad stand-in), replaced by the members of
// "ad-settings.json" in the player's data folder when that file exists, so that real account
// values stay out of the source. No value here is ever written to the log.
class AdPlacement {
 public:
  static constexpr const char* kSettingsFileName = "ad-settings.json";

  // Setting names.
  static constexpr const char* admob_app_id = "admob_app_id";
  static constexpr const char* admob_adunit_id_75 = "admob_adunit_id_75";
  static constexpr const char* fb_placement_id = "fb_placement_id";
  static constexpr const char* ironsrc_app_key = "ironsrc_app_key";
  static constexpr const char* applovin_app_key = "applovin_app_key";
  static constexpr const char* applovin_default_rewarded_key = "applovin_default_rewarded_key";
  static constexpr const char* applovin_default_interstitial_key =
      "applovin_default_interstitial_key";
  static constexpr const char* applovin_default_banner_key = "applovin_default_banner_key";

  AdPlacement();
  // The run's settings, read on first use.
  static AdPlacement& Current();

  // The value of a setting; empty for an unknown name.
  std::string Get(const std::string& name) const;
  void Set(const std::string& name, std::string value);
  // The unit id of a provider code; empty for a code that names no unit.
  std::string UnitIdOfCode(int code) const;
  // The setting that holds the unit id of a code; empty for a code that names no unit.
  static std::string SettingOfCode(int code);

  // Replaces defaults by the string members of a JSON object file; a missing file changes
  // nothing, a bad one is logged (without its content) and ignored.
  void LoadOverrides(const std::filesystem::path& file);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace Tovrik
