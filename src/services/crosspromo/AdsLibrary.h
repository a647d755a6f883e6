#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/services/crosspromo/CrossPromoList.h"

namespace Tovrik {

// The cross-promotion list of the full-screen cross-promotion video and of the home rectangle:
// "Ads/AdsGP_CN" in the build for China, else "Ads/AdsGP". Entries without an app identifier, or
// naming this app, are left out (the game never promotes itself). Lives on the ad loader's object,
// which survives scene loads.
class AdsLibrary : public engine::Behaviour {
 public:
  using Ad = CrossPromoAd;
  using Weight = CrossPromoWeight;

  static constexpr const char* kListPath = "Ads/AdsGP";
  static constexpr const char* kChinaListPath = "Ads/AdsGP_CN";
  static constexpr const char* kEmptyListMessage = "Serializing ADs Data from JSON...[Still NULL]";

  void Start() override { Load(); }
  // Reads and fills the list once (the readers call it too, so it is ready before the first frame).
  void Load();
  // Fills the list from a list text instead of the packaged asset.
  void LoadFromText(const std::string& jsonText, const std::string& source);

  const std::vector<Ad>& allAdsGP() const { return list_.ads(); }
  const std::vector<Ad>& allAdsIOS() const { return allAdsIOS_; }
  const std::vector<Weight>& adsWeight() const { return list_.weights(); }
  int totalWeight() const { return list_.totalWeight(); }
  const CrossPromoList& list() const { return list_; }
  bool loaded() const { return loaded_; }

  std::optional<Ad> selectedAd;         // the full-screen ad's entry
  std::optional<Ad> CPMini_SelectedAd;  // the home rectangle's entry

 private:
  CrossPromoList list_;
  std::vector<Ad> allAdsIOS_;
  bool loaded_ = false;
};

}  // namespace Tovrik
