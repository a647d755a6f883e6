/*
 * Builds the small panel and runs it from picking an entry to playing its clip. Start loads the
 * list and starts two coroutines: SelectAd picks an entry and prepares its clip, then ShowAd waits
 * for the player, shows the container and plays. They share selectedAdIndex, which stays at -1
 * when nothing was picked and makes ShowAd end early. The pick must therefore come first, which
 * the delays of 0.1 and 0.2 seconds arrange.
 */
#include "src/services/crosspromo/AdsLoaderMini.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/core/ProcessSingleton.h"
#include "src/services/crosspromo/AdView.h"
#include "src/services/crosspromo/AdViewMini.h"
#include "src/services/crosspromo/AdsLibraryMini.h"
#include "src/services/crosspromo/CrossPromoSettings.h"
#include "src/services/crosspromo/CrossPromoText.h"
#include "src/services/standins/video/VideoPlayer.h"
#include "src/shell/home/PanelRegistry.h"

namespace Tovrik {
AdsLoaderMini* AdsLoaderMini::Instance() {
  return core::SceneInstance<AdsLoaderMini>::Get();
}

engine::GameObject& AdsLoaderMini::Build(engine::Transform* parent) {
  engine::GameObject& root = engine::UiFactory::CreateElement(kObjectName, parent);
  engine::RectTransform::Of(root).Stretch();
  root.AddComponent<AdsLibraryMini>();
  engine::GameObject& playerObject = engine::GameObject::Create("VideoPlayerAd", &root.transform());
  VideoPlayer& player = playerObject.AddComponent<VideoPlayer>();
  player.isLooping = true;

  engine::GameObject& container =
      engine::UiFactory::CreateElement("PortraitContainer", &root.transform(), {400, 320});
  engine::RectTransform& rect = engine::RectTransform::Of(container);
  rect.setAnchors({1, 0}, {1, 0});
  rect.setAnchoredPosition({-230, 560});
  AdViewMini& view = AdViewMini::Build(container.transform());
  // Only the container is hidden. The loader and the player sit outside it, so hiding it does not
  // switch them off while the clip is prepared.
  container.SetActive(false);

  // The handles below must be set before Start runs, since it finds the view through
  // portraitContainer. Awake uses none of them.
  AdsLoaderMini& loader = root.AddComponent<AdsLoaderMini>();
  loader.portraitContainer = container.handle();
  loader.videoPlayerAd = player.handle<VideoPlayer>();
  view.loader = loader.handle<AdsLoaderMini>();
  return root;
}

void AdsLoaderMini::RegisterPanel() {
  PanelRegistry::Current().Register(
      kPanelId, [](engine::Transform* parent) -> engine::GameObject& { return Build(parent); });
}

void AdsLoaderMini::Awake() {
  if (!core::SceneInstance<AdsLoaderMini>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void AdsLoaderMini::Start() {
  // A duplicate that Awake has given up for destruction must not load a list or start coroutines.
  if (Instance() != this) return;
  if (AdsLibraryMini* found = gameObject().GetComponent<AdsLibraryMini>())
    adsLibrary = found->handle<AdsLibraryMini>();
  // Loads here instead of relying on the library's own Start having run first; whichever call
  // comes second does nothing.
  if (AdsLibraryMini* library = adsLibrary.get()) library->Load();
  adsLibraryPath = "Ads";
  if (engine::GameObject* container = portraitContainer.get())
    if (AdViewMini* view = container->GetComponentInChildren<AdViewMini>(true))
      selectedAdView = view->handle<AdViewMini>();
  StartCoroutine(SelectAd(kSelectDelay));
  StartCoroutine(ShowAd(kShowDelay));
}

engine::Routine AdsLoaderMini::SelectAd(float waitTime) {
  co_await engine::WaitForSecondsRealtime(waitTime);
  AdsLibraryMini* library = adsLibrary.get();
  if (!library) co_return;
  // With weights 2 and 3 the ranges are 0 to 1 and 2 to 4, so a draw of 3 gives index 1. If no
  // range holds the draw, as when all weights are 0, the index of -1 passed here leads to entry 0.
  const auto index =
      library->list().PickIndex(engine::Process::Current().random(), selectedAdIndex);
  if (!index) co_return;
  selectedAdIndex = *index;
  library->selectedAd = library->allAdsGP()[selectedAdIndex];
  const AdsLibraryMini::Ad& ad = *library->selectedAd;
  // For a folder "foo" and a video "clip" the paths become "Ads/foo" and "Ads/foo/clip".
  selectedAdPath = adsLibraryPath + "/" + ad.folder_name;
  storeURL = ad.storelink;
  videoPath = selectedAdPath + "/" + ad.videoname;
  if (VideoPlayer* player = videoPlayerAd.get()) {
    player->SetClip(videoPath);
    player->Prepare();
  }
  if (AdViewMini* view = selectedAdView.get()) {
    if (engine::Text* name = view->lblGameName.get()) name->setText(ad.name);
    if (engine::Button* button = view->onClickAdButton.get()) {
      // Old listeners go first, so that a tap opens only this entry's page. The address is copied
      // into the new listener and does not follow later changes of storeURL.
      button->onClick.RemoveAllListeners();
      const std::string url =
          CrossPromoText::ConversionURL(storeURL, engine::Process::Current().platform().AppId());
      button->onClick.AddListener([self = handle<AdsLoaderMini>(), url] {
        if (AdsLoaderMini* loader = self.get()) loader->OnClickStoreURL(url);
      });
    }
  }
  // The event string is built from the two values set just before it, so this order must be kept.
  isNetworkAvailable = CrossPromoSettings::Current().networkReachable;
  selectedPackageName = CrossPromoText::PackageName(storeURL);
  selectedAdEventString = CrossPromoText::EventString(selectedPackageName, isNetworkAvailable);
}

engine::Routine AdsLoaderMini::ShowAd(float waitTime) {
  co_await engine::WaitForSecondsRealtime(waitTime);
  // Nothing to show without an entry.
  if (selectedAdIndex < 0) co_return;
  // While this step is set, hasCompletionStep answers true. It gives no reward and only clears
  // itself.
  RewardedAdCompleteCallback = [self = handle<AdsLoaderMini>()](bool) {
    if (AdsLoaderMini* loader = self.get()) loader->RewardedAdCompleteCallback = {};
  };
  if (AdViewMini* view = selectedAdView.get()) view->adType = AdView::kRewarded;
  // Looks again every 0.05 seconds, and the container stays hidden until the clip is prepared. The
  // direct uses of videoPlayerAd below rely on this check, with no co_await in between.
  while (!videoPlayerAd || !videoPlayerAd->isPrepared())
    co_await engine::WaitForSecondsRealtime(kPollSeconds);
  if (engine::GameObject* container = portraitContainer.get()) container->SetActive(true);
  if (AdViewMini* view = selectedAdView.get())
    if (engine::Image* surface = view->videoRawImage.get())
      surface->setColor(videoPlayerAd->surfaceColor());
  videoPlayerAd->Play();
  gameObject().SetActive(true);
}

void AdsLoaderMini::OnClickStoreURL(const std::string& url) {
  engine::Process::Current().platform().OpenURL(url);
}

// Switches only the container; the clip is neither stopped nor restarted here.
void AdsLoaderMini::MakeActive(bool isShowed) {
  if (engine::GameObject* container = portraitContainer.get()) container->SetActive(isShowed);
}

void AdsLoaderMini::RemoveSmallAdPanel() {
  StopVideo();
  engine::GameObject::Destroy(gameObject());
}

void AdsLoaderMini::RewardedCrossPromoComplete() {
  // The member is emptied before the call, so the step runs at most once. Calling the local copy
  // also matters because the step assigns to that member, which would otherwise destroy the
  // function while it runs.
  BoolCallback step = std::exchange(RewardedAdCompleteCallback, {});
  if (step) step(false);
}

void AdsLoaderMini::StopVideo() {
  if (VideoPlayer* player = videoPlayerAd.get()) player->Stop();
}

}  // namespace Tovrik
