#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace Tovrik {

// One game of the maker's cross-promotion list (an entry of "Ads/AdsGP" or "Ads/AdsGP_CN").
struct CrossPromoAd {
  std::string name;         // shown on the ad
  std::string bundleId;     // the promoted game's app identifier
  std::string folder_name;  // folder of its assets under "Ads"
  std::string storelink;    // store page, "...=<app identifier>"
  std::string icon_name;
  std::string videoname;
  std::string endcardname;
  int clipWeight = 0;  // relative pick weight
};

// The pick range of one entry: start <= r <= end (empty when end < start).
struct CrossPromoWeight {
  int start = 0;
  int end = 0;
};

// A cross-promotion list with its weight ranges, and the weighted pick both players use.
class CrossPromoList {
 public:
  // The entries of a list text: a JSON object whose "ads" member is an array of entry objects (a
  // missing member reads as "" or 0). A text that is not such an object gives no entries, with one
  // log line naming `source`.
  static std::vector<CrossPromoAd> ParseEntries(const std::string& jsonText,
                                                const std::string& source);
  // The text of a packaged list ("Ads/AdsGP" reads "<assets>/Ads/AdsGP.json"); empty when absent.
  static std::string ReadAsset(const std::string& resourcePath);

  // Sets the entries and builds the ranges: entry 0 covers 0 to w0 - 1, entry i the next wi values.
  void Fill(std::vector<CrossPromoAd> entries);

  // Draws r in [0, totalWeight) and answers the first entry whose range holds it; when none holds
  // it, `lastIndex` (or 0 when it is -1). None when the list is empty.
  std::optional<int> PickIndex(engine::Random& random, int lastIndex) const;
  // The weighted rule for a given draw.
  std::optional<int> IndexOfDraw(int r, int lastIndex) const;

  const std::vector<CrossPromoAd>& ads() const { return ads_; }
  const std::vector<CrossPromoWeight>& weights() const { return weights_; }
  int totalWeight() const { return totalWeight_; }
  bool empty() const { return ads_.empty(); }

 private:
  std::vector<CrossPromoAd> ads_;
  std::vector<CrossPromoWeight> weights_;
  int totalWeight_ = 0;
};

}  // namespace Tovrik
