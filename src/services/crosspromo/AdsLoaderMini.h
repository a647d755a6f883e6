#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tovrik {

class AdViewMini;
class AdsLibraryMini;
class VideoPlayer;

// The small cross-promotion panel (panel 12 of the home panel loader): a small video of one of the
// maker's games, picked by weight from its own list (AdsLibraryMini), with a tap area that opens
// the store page. It gives no reward. Shown once its clip is prepared; the arena start panel hides
// and shows it (MakeActive), an arena game removes it (RemoveSmallAdPanel).
//
// The first instance of the run is kept (Instance, null when there is none); a later one destroys
// its own object.
class AdsLoaderMini : public engine::Behaviour {
 public:
  using BoolCallback = std::function<void(bool)>;

  static constexpr int kPanelId = 12;
  static constexpr const char* kObjectName = "CrossPromoMiniPanel";
  static constexpr float kSelectDelay = 0.1f;
  static constexpr float kShowDelay = 0.2f;
  static constexpr float kPollSeconds = 0.05f;

  static AdsLoaderMini* Instance();
  // The panel's object under parent (the home loader's canvas), hidden until its clip is ready.
  static engine::GameObject& Build(engine::Transform* parent);
  // Registers the panel as screen 12 of the home panel loader.
  static void RegisterPanel();

  engine::Handle<engine::GameObject> portraitContainer;
  engine::Handle<AdViewMini> selectedAdView;
  engine::Handle<VideoPlayer> videoPlayerAd;
  engine::Handle<AdsLibraryMini> adsLibrary;
  std::string adsLibraryPath = "Ads";
  int selectedAdIndex = -1;
  std::string storeURL, selectedAdPath, videoPath;
  bool isNetworkAvailable = false;
  std::string selectedPackageName, selectedAdEventString;
  const std::string crossPromoEventString = "gaeCrossPromo";

  void Awake() override;
  void Start() override;

  void MakeActive(bool isShowed);
  void RemoveSmallAdPanel();
  // The completion step of the panel's video (no reward, no event); runs once per showing.
  void RewardedCrossPromoComplete();
  void StopVideo();
  bool hasCompletionStep() const { return static_cast<bool>(RewardedAdCompleteCallback); }

 private:
  engine::Routine SelectAd(float waitTime);
  engine::Routine ShowAd(float waitTime);
  void OnClickStoreURL(const std::string& url);

  BoolCallback RewardedAdCompleteCallback;
};

}  // namespace Tovrik
