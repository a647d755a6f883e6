#pragma once

#include <string>

#include "src/services/ads/IAds.h"

namespace Tovrik {

// An ad network without an SDK in this game: it initialises at once and never has an ad, so every
// provider code that selects it fails its load inside the caller's call.
class PlaceholderAds : public IAds {
 public:
  void Init(BoolCallback initCallback) override {
    if (initCallback) initCallback(true);
  }
  void InitRewardedAd() override {}
  void LoadRewardedAd(const std::string&, BoolCallback adLoadCallback) override {
    if (adLoadCallback) adLoadCallback(false);
  }
  bool IsRewardedAdAvailable() const override { return false; }
  void ShowRewardedAd(BoolCallback closeCallback) override {
    if (closeCallback) closeCallback(false);
  }
  void InitInterstitialAd() override {}
  void LoadInterstitialAd(const std::string&, BoolCallback adLoadCallback) override {
    if (adLoadCallback) adLoadCallback(false);
  }
  bool IsInterstitialAdAvailable() const override { return false; }
  void ShowIterstitialAd(BoolCallback closeCallback) override {
    if (closeCallback) closeCallback(false);
  }
};

}  // namespace Tovrik
