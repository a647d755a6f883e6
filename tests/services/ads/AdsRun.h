#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "core/CoreRun.h"
#include "src/services/ads/AdMediation.h"
#include "src/services/ads/AdPlacement.h"
#include "src/services/ads/VideoAdsManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/services/standins/analytics/LocalAnalyticsService.h"
#include "src/core/TagManager.h"
#include "tests/support/TempDir.h"

namespace adstest {

using Load = Tovrik::LocalAdMediation::Load;
using Show = Tovrik::LocalAdMediation::Show;

// Keeps the path and query of every telemetry request; each answers 200 at once.
class RecordingTelemetry final : public Tovrik::ITelemetryClient {
 public:
  void GetAsync(std::string target,
                std::function<void(const Tovrik::TelemetryResult&)> done) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      targets_.push_back(target);
    }
    if (done) done({200, ""});
  }
  std::vector<std::string> Targets(const std::string& endpoint) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& t : targets_)
      if (t.find("/" + endpoint + "?") != std::string::npos) out.push_back(t);
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
};

// The flags of an ad report set to 1, joined by "+" ("request_sent", "ad_cross+adshow_complete").
inline std::string FlagsOf(const std::string& target) {
  static const char* kFlags[] = {"request_sent", "adload_complete", "adload_failed",  "ad_show",
                                 "ad_cross",     "ad_click",        "adshow_complete"};
  std::string out;
  for (const char* flag : kFlags) {
    if (target.find(std::string("&") + flag + "=1") == std::string::npos) continue;
    if (!out.empty()) out += "+";
    out += flag;
  }
  return out;
}

// Headless runs with an empty scene, the scripted ad-mediation stand-in, analytics switched on
// (events kept in memory), a scripted remote configuration and recorded telemetry.
class AdsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TestHostOptions options;
    options.assetsDir = testsupport::AssetsDir();
    options.dataDir = dir_.path() / "data";
    options.setup = [this](engine::Process& process) { Install(process); };
    options.firstScene = "AdsTest";
    host_ = std::make_unique<engine::TestHost>(options);
    host_->Start();
  }
  void TearDown() override { host_.reset(); }

  void Install(engine::Process& process) {
    process.scenes().Register("AdsTest", 0, [](engine::Scene&) {});
    mediation = std::make_shared<Tovrik::LocalAdMediation>();
    Tovrik::AdMediation::Install(mediation);
    analytics = std::make_shared<Tovrik::LocalAnalyticsService>();
    Tovrik::FirebaseManager& firebase = Tovrik::FirebaseManager::GetInstance();
    firebase.SetServices(analytics, nullptr);
    firebase.firebaseInitialized = true;
    remote = std::make_shared<shelltest::FakeRemoteConfig>();
    TagManager::SetRemoteConfigSource(remote);
    telemetry = std::make_shared<RecordingTelemetry>();
    Tovrik::Networking::getInstance().SetClient(telemetry);
  }

  engine::TestHost& host() { return *host_; }
  // The next run on an emptied data folder (a fresh install).
  void FreshRun() {
    host_->Restart();
    engine::PlayerPrefs::DeleteAll();
  }
  void Advance(float seconds) { host_->Advance(seconds); }

  // Starts the video-ad sequence and lets the mediation service initialise and the first load end.
  Tovrik::VideoAdsManager& StartVideoAds() {
    Tovrik::VideoAdsManager& manager = Tovrik::VideoAdsManager::GetInstance();
    manager.Init();
    Advance(1.5f);
    return manager;
  }

  static std::string Unit(const char* setting) {
    return Tovrik::AdPlacement::Current().Get(setting);
  }
  static std::string RewardedUnit() {
    return Unit(Tovrik::AdPlacement::applovin_default_rewarded_key);
  }
  static std::string InterstitialUnit() {
    return Unit(Tovrik::AdPlacement::applovin_default_interstitial_key);
  }
  static int Pref(const char* key, int fallback = 0) {
    return engine::PlayerPrefs::GetInt(key, fallback);
  }

  std::vector<std::string> Events() const { return analytics->EventNames(); }
  int CountEvent(const std::string& name) const {
    const auto names = Events();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  bool HasEvent(const std::string& name) const { return CountEvent(name) > 0; }
  // The flags of every ad report of the rewarded sequence so far.
  std::vector<std::string> AdReports() const {
    std::vector<std::string> out;
    for (const auto& t : telemetry->Targets(Tovrik::Networking::kRewardedAdStatus))
      if (t.find("&c3=rw&") != std::string::npos) out.push_back(FlagsOf(t));
    return out;
  }

  std::shared_ptr<Tovrik::LocalAdMediation> mediation;
  std::shared_ptr<Tovrik::LocalAnalyticsService> analytics;
  std::shared_ptr<shelltest::FakeRemoteConfig> remote;
  std::shared_ptr<RecordingTelemetry> telemetry;

 private:
  testsupport::TempDir dir_{"deepfin-ads"};
  std::unique_ptr<engine::TestHost> host_;
};

// The outcomes a rewarded request can report; count is how often the callback ran.
struct Outcome {
  int count = 0;
  std::optional<bool> value;
  auto Callback() {
    return [this](bool rewarded) {
      ++count;
      value = rewarded;
    };
  }
};

}  // namespace adstest
