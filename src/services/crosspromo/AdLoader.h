#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tovrik {

class AdView;
class AdsLibrary;
class CPMiniRectView;
class VideoPlayer;

// Plays the maker's own games as rewarded ads. It picks a game by weight from the cross-promotion
// list (AdsLibrary, on the same object), prepares its clip, end card and store link ahead of time,
// and on request shows them in the full-screen AdView with a 10-second countdown; closing the view
// then calls the caller back with true. A tap on the ad opens the store page with a referral
// query. It also runs the small cross-promotion rectangle of the home screens.
//
// The object ("AdLoader") survives scene loads; the first instance is kept, a later one destroys
// its own object. Instance() is null until the object exists; GetOrCreate() builds it.
class AdLoader : public engine::Behaviour {
 public:
  using BoolCallback = std::function<void(bool)>;

  static constexpr const char* kObjectName = "AdLoader";
  static constexpr const char* kCrossPromoAdCounterKey = "CrossPromoAdCounter";
  static constexpr int kSortingOrder = 1000;        // the full-screen ad's canvas
  static constexpr int kMiniRectSortingOrder = 40;  // the home rectangle's canvas
  static constexpr int kClipLength = 10;            // seconds before the close button shows
  static constexpr float kFirstSelectionDelay = 0.5f;

  static AdLoader* Instance();
  static AdLoader& GetOrCreate();

  // Full-screen ad.
  engine::Handle<engine::GameObject> adContainerPortrait;
  engine::Handle<AdsLibrary> adsLibrary;
  engine::Handle<AdView> selectedAdView;
  engine::Handle<VideoPlayer> videoPlayerAd, videoPlayerEndCard;
  std::string adsLibraryPath = "Ads";
  int selectedAdIndex = -1;
  std::string storeURL, bundleId;
  std::string selectedAdPath, videoPath, endCardVideoPath, iconImagePath;
  bool isNetworkAvailable = false;
  std::string selectedPackageName, selectedAdEventString;
  const std::string crossPromoEventString = "gaeCrossPromo";

  // Home rectangle.
  engine::Handle<engine::GameObject> adContainerCrossPromoMiniRect;
  engine::Handle<CPMiniRectView> cpMiniRectView;
  engine::Handle<VideoPlayer> videoPlayerCPMiniRect;
  bool currentlyShowingCrossPromoMiniRect = false;
  std::string CPMini_VideoPath, CPMini_storeURL;

  void Awake() override;
  void Start() override;

  // Shows the prepared entry; CompleteMethod(true) once when the player closes the view. With no
  // usable entry in the list it calls back false at once and shows nothing.
  void ShowAd(BoolCallback CompleteMethod);
  // After the wait, picks and prepares the next entry.
  void SelectAd(float waitTime);
  bool CheckInternetAvailability() const;
  // The view's close: calls the caller back once.
  void RewardedCrossPromoComplete(bool complete);
  void OnClickStoreURL(const std::string& url);
  void StopVideo();

  // Home rectangle: pick a fresh entry after the wait; show it next frame when its clip is
  // prepared and idle; stop (pause, rewind, hide) it when it is shown.
  void SelectCrossPromoMiniAd(float waitTime);
  void ShowCrossPromoMiniAd();
  void StopCrossPromoMiniVideo();
  void OnClickStoreURLFromMini(const std::string& url);

  bool adShown() const;
  bool hasCallback() const { return static_cast<bool>(RewardedAdCompleteCallback); }

 private:
  static engine::GameObject& Build();
  void EnsureReady();
  engine::Routine SelectAdRoutine(float waitTime);
  void ChooseAd();
  void PrepareLoadingAd();
  void ProcessEventString();
  std::string SetConversionURL(const std::string& link) const;
  engine::Routine PlayAdVideo();
  void EndReached();
  engine::Routine PlayEndCard();
  void ShowOnSurface(VideoPlayer& player);
  engine::Routine SelectCrossPromoMiniAdRoutine(float waitTime);
  engine::Routine ShowCrossPromoMiniAdRoutine();
  void sendMiniEvent(bool isStart);

  BoolCallback RewardedAdCompleteCallback;
  bool referencesTaken_ = false;
};

}  // namespace Tovrik
