#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/services/ads/IAdMediation.h"

namespace Tovrik {

// The local stand-in of the ad-mediation service. Every unit always fills and every ad is the
// placeholder screen (PlaceholderAdScreen): a person watches the countdown and closes it, and an
// ad closed early gives no reward. Tests script each load and show per unit instead:
//
//   auto mediation = std::make_shared<LocalAdMediation>();
//   AdMediation::Install(mediation);
//   mediation->ScriptLoad(unit, LocalAdMediation::Load::NoFill);
//   mediation->ScriptShow(unit, LocalAdMediation::Show::DismissedEarly);
//
// Events arrive on the main thread through the run's delayed calls, never inside the call that
// caused them. The SDK key is kept only to know that one was set; it is never shown or logged.
class LocalAdMediation final : public IAdMediation,
                               public std::enable_shared_from_this<LocalAdMediation> {
 public:
  enum class Load { Loaded, NoFill };
  enum class Show {
    Interactive,      // the placeholder screen, closed by the person
    Rewarded,         // displayed, reward received, hidden
    DismissedEarly,   // displayed, hidden without reward
    DisplayFailed,    // display failed
    DuplicateHidden,  // as Rewarded, then a second hidden notice
    StaysOpen,        // displayed and never closed
  };

  // Timing (seconds of unscaled engine time).
  double initSeconds = 0.5;
  bool answersInit = true;  // false: the service never reports that it is ready
  double loadSeconds = 0.3;
  double scriptedShowSeconds = 1.0;  // a scripted ad's time on screen
  float placeholderSeconds = 5.0f;   // the placeholder screen's countdown

  // Scripts for the next loads and shows of a unit, used in order; without one a load fills and a
  // show opens the placeholder screen.
  void ScriptLoad(const std::string& adUnitId, Load result);
  void ScriptShow(const std::string& adUnitId, Show result);
  // Reports the service ready now (for a service made with answersInit false).
  void CompleteInit();

  // What happened.
  bool sdkKeySet() const { return !sdkKey_.empty(); }
  bool initialized() const { return initialized_; }
  int loadRequests(const std::string& adUnitId) const;
  int shows(const std::string& adUnitId) const;
  bool bannerCreated() const { return !bannerUnit_.empty(); }
  bool bannerVisible() const { return bannerVisible_; }

  // IAdMediation.
  void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
  void InitializeSdk(std::function<void()> onInitialized) override;
  void SubscribeRewarded(AdMediationEvents events) override { rewarded_ = std::move(events); }
  void LoadRewardedAd(const std::string& adUnitId) override { LoadUnit(adUnitId, true); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override { ShowUnit(adUnitId, true); }
  void SubscribeInterstitial(AdMediationEvents events) override {
    interstitial_ = std::move(events);
  }
  void LoadInterstitial(const std::string& adUnitId) override { LoadUnit(adUnitId, false); }
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override { ShowUnit(adUnitId, false); }
  void CreateBanner(const std::string& adUnitId) override { bannerUnit_ = adUnitId; }
  void ShowBanner(const std::string& adUnitId) override {
    bannerVisible_ = adUnitId == bannerUnit_;
  }
  void HideBanner(const std::string&) override { bannerVisible_ = false; }

 private:
  struct Unit {
    bool ready = false;
    bool loading = false;
    int loadRequests = 0;
    int shows = 0;
    std::deque<Load> loads;
    std::deque<Show> showScripts;
  };
  using Member = AdMediationEvents::Handler AdMediationEvents::*;

  void LoadUnit(const std::string& adUnitId, bool rewarded);
  void ShowUnit(const std::string& adUnitId, bool rewarded);
  void OpenPlaceholder(const std::string& adUnitId, bool rewarded);
  // Raises an event of the unit's kind after a delay.
  void Post(double delay, bool rewarded, Member event, const std::string& adUnitId);

  std::string sdkKey_;
  bool initialized_ = false;
  std::function<void()> onInitialized_;
  AdMediationEvents rewarded_, interstitial_;
  std::map<std::string, Unit> units_;
  std::string bannerUnit_;
  bool bannerVisible_ = false;
};

}  // namespace Tovrik
