#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/services/crosspromo/CrossPromoList.h"

namespace Tovrik {

// The list of the small cross-promotion panel (panel 12): always "Ads/AdsGP", every entry (its
// entries' app identifiers are not read). Lives on the panel's object.
class AdsLibraryMini : public engine::Behaviour {
 public:
  using Ad = CrossPromoAd;
  using Weight = CrossPromoWeight;

  static constexpr const char* kListPath = "Ads/AdsGP";

  void Start() override { Load(); }
  void Load();
  void LoadFromText(const std::string& jsonText, const std::string& source);

  const std::vector<Ad>& allAdsGP() const { return list_.ads(); }
  const std::vector<Ad>& allAdsIOS() const { return allAdsIOS_; }
  const std::vector<Weight>& adsWeight() const { return list_.weights(); }
  int totalWeight() const { return list_.totalWeight(); }
  const CrossPromoList& list() const { return list_; }
  bool loaded() const { return loaded_; }

  std::optional<Ad> selectedAd;

 private:
  CrossPromoList list_;
  std::vector<Ad> allAdsIOS_;
  bool loaded_ = false;
};

}  // namespace Tovrik
