/*
 * Runs two cross-promotion slots from one object: a full-screen ad and a small home rectangle,
 * each with its own selection, clip and view. For the full-screen ad, ChooseAd picks an entry and
 * PrepareLoadingAd loads it; ShowAd then opens the view, PlayAdVideo starts the clip and
 * PlayEndCard follows it. Closing comes back from AdView, which stops the clips, asks for the next
 * selection and then reports completion. Both slots share the library, the network flag and the
 * event string of the full-screen entry. Delayed steps run as coroutines, so they look at the view
 * and players again after each wait.
 */
#include "src/services/crosspromo/AdLoader.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/core/ProcessSingleton.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/crosspromo/AdView.h"
#include "src/services/crosspromo/AdsLibrary.h"
#include "src/services/crosspromo/CPMiniRectView.h"
#include "src/services/crosspromo/CrossPromoSettings.h"
#include "src/services/crosspromo/CrossPromoText.h"
#include "src/services/networking/Networking.h"
#include "src/services/standins/video/VideoPlayer.h"

namespace Tovrik {
namespace {

void LogEvent(const std::string& name) {
  FirebaseManager::GetInstance().LogAnalyticsEvent(name);
}

VideoPlayer& AddPlayer(engine::GameObject& root, const std::string& name) {
  return engine::GameObject::Create(name, &root.transform()).AddComponent<VideoPlayer>();
}

// Gives the container a canvas of its own under the root, so it shares the root's survival across
// scene loads and has its own sorting order. The stretched element inside the canvas is returned,
// not the canvas.
engine::GameObject& Container(const std::string& canvasName, int order, const std::string& name,
                              engine::GameObject& root) {
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas(canvasName, order, &root.transform());
  engine::GameObject& container = engine::UiFactory::CreateElement(name, &canvas.transform());
  engine::RectTransform::Of(container).Stretch();
  return container;
}

}  // namespace

AdLoader* AdLoader::Instance() {
  return core::SceneInstance<AdLoader>::Get();
}

AdLoader& AdLoader::GetOrCreate() {
  if (AdLoader* loader = Instance()) return *loader;
  return *Build().GetComponent<AdLoader>();
}

// Puts together the whole object tree, with the loader component added after the library, players
// and views. The handles it needs are then filled in by hand, and EnsureReady looks up the library
// and the full-screen view later.
engine::GameObject& AdLoader::Build() {
  engine::GameObject& root = engine::GameObject::Create(kObjectName);
  engine::Process::Current().scenes().DontDestroyOnLoad(root);
  root.AddComponent<AdsLibrary>();
  VideoPlayer& main = AddPlayer(root, "VideoPlayerAd");
  VideoPlayer& endCard = AddPlayer(root, "VideoPlayerEndCard");
  VideoPlayer& mini = AddPlayer(root, "VideoPlayerCPMiniRect");
  // The rectangle's clip repeats until it is stopped. The full-screen clip is left as it is, since
  // its end has to lead on to the end card.
  mini.isLooping = true;
  engine::GameObject& portrait =
      Container("CrossPromoAdCanvas", kSortingOrder, "AdContainerPortrait", root);
  AdView& view = AdView::Build(portrait.transform());
  engine::GameObject& miniRect = Container("CrossPromoMiniRectCanvas", kMiniRectSortingOrder,
                                           "AdContainerCrossPromoMiniRect", root);
  CPMiniRectView& rectView = CPMiniRectView::Build(miniRect.transform());

  AdLoader& loader = root.AddComponent<AdLoader>();
  loader.adContainerPortrait = portrait.handle();
  loader.videoPlayerAd = main.handle<VideoPlayer>();
  loader.videoPlayerEndCard = endCard.handle<VideoPlayer>();
  loader.adContainerCrossPromoMiniRect = miniRect.handle();
  loader.videoPlayerCPMiniRect = mini.handle<VideoPlayer>();
  loader.cpMiniRectView = rectView.handle<CPMiniRectView>();
  // Without this link the view could still hide itself, but it would not stop the clips, select
  // the next ad or report the close.
  view.loader = loader.handle<AdLoader>();
  // The handle guards against a loader that is gone, and the adShown() test keeps a clip that ends
  // after the view was closed from starting an end card.
  main.loopPointReached = [self = loader.handle<AdLoader>()](VideoPlayer&) {
    if (AdLoader* l = self.get(); l && l->adShown()) l->EndReached();
  };
  return root;
}

void AdLoader::Awake() {
  if (!core::SceneInstance<AdLoader>::SetFirst(*this)) engine::GameObject::Destroy(gameObject());
}

// Resolves the library and the view once, whichever of Start, ChooseAd, ShowAd or the rectangle's
// selection comes first. This lets ShowAd work before Start has run. The flag is set before the
// lookups, so a reference not found here is not searched for again.
void AdLoader::EnsureReady() {
  if (referencesTaken_) return;
  referencesTaken_ = true;
  if (!adsLibrary)
    if (AdsLibrary* found = gameObject().GetComponent<AdsLibrary>())
      adsLibrary = found->handle<AdsLibrary>();
  if (AdsLibrary* library = adsLibrary.get()) library->Load();
  adsLibraryPath = "Ads";
  if (engine::GameObject* container = adContainerPortrait.get())
    if (AdView* view = container->GetComponentInChildren<AdView>(true))
      selectedAdView = view->handle<AdView>();
}

void AdLoader::Start() {
  EnsureReady();
  SelectAd(kFirstSelectionDelay);
  SelectCrossPromoMiniAd(kFirstSelectionDelay);
}

bool AdLoader::CheckInternetAvailability() const {
  return CrossPromoSettings::Current().networkReachable;
}

// --- Full-screen ad ---

void AdLoader::SelectAd(float waitTime) {
  StartCoroutine(SelectAdRoutine(waitTime));
}

engine::Routine AdLoader::SelectAdRoutine(float waitTime) {
  // A wait of 0 skips the suspension, so the routine goes straight on to the choice; AdView relies
  // on this when it closes.
  if (waitTime > 0) co_await engine::WaitForSecondsRealtime(waitTime);
  // An ad on screen keeps its entry; its close picks the next one.
  if (adShown()) co_return;
  ChooseAd();
}

void AdLoader::ChooseAd() {
  EnsureReady();
  AdsLibrary* library = adsLibrary.get();
  if (!library) return;
  const auto index =
      library->list().PickIndex(engine::Process::Current().random(), selectedAdIndex);
  // With no pick, the earlier index and everything prepared for it stay as they were; before the
  // first choice the index remains -1, which ShowAd reads as nothing to show.
  if (!index) return;
  selectedAdIndex = *index;
  library->selectedAd = library->allAdsGP()[selectedAdIndex];
  PrepareLoadingAd();
}

// Needs library->selectedAd to be set, which ChooseAd does just before the call. Paths are joined
// from the library path, the folder and the file name: folder "puzzle" with video "clip.mp4" gives
// "Ads/puzzle/clip.mp4".
void AdLoader::PrepareLoadingAd() {
  const AdsLibrary::Ad& ad = *adsLibrary->selectedAd;
  selectedAdPath = adsLibraryPath + "/" + ad.folder_name;
  storeURL = ad.storelink;
  bundleId = ad.bundleId;
  videoPath = selectedAdPath + "/" + ad.videoname;
  endCardVideoPath = selectedAdPath + "/" + ad.endcardname;
  iconImagePath = selectedAdPath + "/" + ad.icon_name;
  if (VideoPlayer* player = videoPlayerAd.get()) {
    player->SetClip(videoPath);
    player->Prepare();
  }
  if (VideoPlayer* player = videoPlayerEndCard.get()) {
    player->SetClip(endCardVideoPath);
    player->Prepare();
  }
  if (AdView* view = selectedAdView.get()) {
    if (engine::Image* icon = view->iconImage.get()) icon->setSprite(iconImagePath);
    if (engine::Text* name = view->gameName.get()) name->setText(ad.name);
    if (engine::Button* button = view->onClickAdButton.get()) {
      // The button is reused for every entry, so the old listener has to go, or one tap would open
      // several store pages. The new one holds its own copy of the link and is unaffected by later
      // changes to storeURL.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([self = handle<AdLoader>(), url = SetConversionURL(storeURL)] {
        if (AdLoader* loader = self.get()) loader->OnClickStoreURL(url);
      });
    }
  }
  // Read before ProcessEventString, which builds the flag into the event string. The later events
  // of this ad use the same stored value, so they describe the network at preparation time, not at
  // the moment of the tap or close.
  isNetworkAvailable = CheckInternetAvailability();
  ProcessEventString();
}

void AdLoader::ProcessEventString() {
  selectedPackageName = CrossPromoText::PackageName(storeURL);
  selectedAdEventString = CrossPromoText::EventString(selectedPackageName, isNetworkAvailable);
}

std::string AdLoader::SetConversionURL(const std::string& link) const {
  return CrossPromoText::ConversionURL(link, engine::Process::Current().platform().AppId());
}

bool AdLoader::adShown() const {
  const AdView* view = selectedAdView.get();
  return view && view->shown();
}

void AdLoader::ShowAd(BoolCallback CompleteMethod) {
  EnsureReady();
  // The first entry is chosen a moment after start; a request before that chooses at once.
  if (selectedAdIndex < 0) ChooseAd();
  AdView* view = selectedAdView.get();
  if (selectedAdIndex < 0 || !view) {
    spdlog::info("AdLoader: the cross-promotion list has no entry; no ad shown");
    if (CompleteMethod) CompleteMethod(false);
    return;
  }
  // Stored before the view opens, so the close has a callback to find.
  RewardedAdCompleteCallback = std::move(CompleteMethod);
  // Turns the video surface on, which is what adShown() tests. It has to precede PlayAdVideo,
  // which gives up when no ad is shown.
  view->SetComponentsON(AdView::kRewarded, kClipLength, bundleId);
  StartCoroutine(PlayAdVideo());
  LogEvent("gView_" + selectedAdEventString);
  LogEvent(crossPromoEventString + "Clicked" + CrossPromoText::OnlineSuffix(isNetworkAvailable));
}

engine::Routine AdLoader::PlayAdVideo() {
  co_await engine::NextFrame();
  VideoPlayer* main = videoPlayerAd.get();
  if (!adShown() || !main) co_return;
  // A clip that is not ready is skipped rather than waited for: the ad goes on to its end card
  // while the countdown keeps running.
  if (!main->isPrepared()) {
    EndReached();
    co_return;
  }
  ShowOnSurface(*main);
  main->Play();
}

// Reached either when the main clip comes to its end or when PlayAdVideo finds that clip
// unprepared.
void AdLoader::EndReached() {
  StartCoroutine(PlayEndCard());
}

engine::Routine AdLoader::PlayEndCard() {
  // An end card still being prepared plays as soon as it is ready, while the ad is up.
  while (adShown() && videoPlayerEndCard && !videoPlayerEndCard->isPrepared())
    co_await engine::NextFrame();
  // The wait can also end because the view was closed or the player is gone, so both are tested
  // again before playing.
  VideoPlayer* endCard = videoPlayerEndCard.get();
  if (!endCard || !adShown()) co_return;
  ShowOnSurface(*endCard);
  endCard->Play();
}

// Tints the view's image with the colour the player supplies; it is called just before each
// full-screen clip starts.
void AdLoader::ShowOnSurface(VideoPlayer& player) {
  if (AdView* view = selectedAdView.get())
    if (engine::Image* surface = view->videoRawImage.get())
      surface->setColor(player.surfaceColor());
}

void AdLoader::StopVideo() {
  if (VideoPlayer* player = videoPlayerAd.get()) player->Stop();
  if (VideoPlayer* player = videoPlayerEndCard.get()) player->Stop();
}

void AdLoader::RewardedCrossPromoComplete(bool complete) {
  // The member is emptied before the call. A callback that calls ShowAd can thus store a new one
  // without losing it afterwards, and a second completion finds nothing to call. With no callback
  // stored, the completion event is not sent either.
  BoolCallback callback = std::exchange(RewardedAdCompleteCallback, {});
  if (!callback) return;
  // Named by the ad that closed: the callback may already show the next one.
  const std::string completed =
      crossPromoEventString + "ShowCompleted" + CrossPromoText::OnlineSuffix(isNetworkAvailable);
  callback(complete);
  LogEvent(completed);
}

void AdLoader::OnClickStoreURL(const std::string& url) {
  engine::Process::Current().platform().OpenURL(url);
  LogEvent("gURL_" + selectedAdEventString);
  LogEvent(crossPromoEventString + "StoreOpen" + CrossPromoText::OnlineSuffix(isNetworkAvailable));
  Networking& networking = Networking::getInstance();
  // The 1 stands in fourth place for a store tap; AdView sends it in first place when the ad opens
  // and in third when it closes.
  networking.sendUserCrossPromoAdStatus(0, 0, 0, 1, 0, 0, networking.cross_promo_ad_source);
}

// --- Home rectangle ---

void AdLoader::SelectCrossPromoMiniAd(float waitTime) {
  StartCoroutine(SelectCrossPromoMiniAdRoutine(waitTime));
}

engine::Routine AdLoader::SelectCrossPromoMiniAdRoutine(float waitTime) {
  if (waitTime > 0) co_await engine::WaitForSecondsRealtime(waitTime);
  EnsureReady();
  if (!cpMiniRectView)
    if (engine::GameObject* container = adContainerCrossPromoMiniRect.get())
      if (auto* found = container->GetComponentInChildren<CPMiniRectView>(true))
        cpMiniRectView = found->handle<CPMiniRectView>();
  CPMiniRectView* view = cpMiniRectView.get();
  AdsLibrary* library = adsLibrary.get();
  if (!view || !library) co_return;
  view->ClearPreviousCrossPromoData();
  // The view has been cleared by now, so with an empty list the old entry is gone and no new one
  // takes its place.
  if (library->allAdsGP().empty()) co_return;
  // No weights here: every entry of the list is equally likely.
  const auto& ads = library->allAdsGP();
  // The result indexes the list directly, so this relies on Range leaving out its upper bound: 3
  // entries give 0, 1 or 2. The empty list has already returned above.
  const int index = engine::Process::Current().random().Range(0, static_cast<int>(ads.size()));
  library->CPMini_SelectedAd = ads[index];
  const AdsLibrary::Ad& ad = ads[index];
  CPMini_VideoPath = adsLibraryPath + "/" + ad.folder_name + "/" + ad.videoname;
  CPMini_storeURL = ad.storelink;
  if (VideoPlayer* player = videoPlayerCPMiniRect.get()) {
    player->SetClip(CPMini_VideoPath);
    player->Prepare();
  }
  // A fresh selection starts hidden, even if the previous entry was on screen;
  // ShowCrossPromoMiniAd has to be called to bring it up.
  currentlyShowingCrossPromoMiniRect = false;
  view->SetComponentsOFF();
  if (engine::Text* name = view->gameName.get()) name->setText(ad.name);
  if (engine::Button* button = view->onClickAdButton.get())
    button->onClick.AddListener(
        [self = handle<AdLoader>(), url = SetConversionURL(CPMini_storeURL)] {
          if (AdLoader* loader = self.get()) loader->OnClickStoreURLFromMini(url);
        });
}

void AdLoader::ShowCrossPromoMiniAd() {
  StartCoroutine(ShowCrossPromoMiniAdRoutine());
}

engine::Routine AdLoader::ShowCrossPromoMiniAdRoutine() {
  co_await engine::NextFrame();
  VideoPlayer* player = videoPlayerCPMiniRect.get();
  CPMiniRectView* view = cpMiniRectView.get();
  if (!player || !view || !player->isPrepared()) {
    spdlog::info("CPMINI_VIDEO AD NOT READY..");
    co_return;
  }
  // A repeated request while the clip is running ends here, so it neither counts nor reports a
  // second show.
  if (player->isPlaying()) co_return;
  sendMiniEvent(true);
  currentlyShowingCrossPromoMiniRect = true;
  view->SetComponentsON();
  if (engine::Image* surface = view->crossPromoMiniRawImage.get())
    surface->setColor(player->surfaceColor());
  player->Play();
}

void AdLoader::StopCrossPromoMiniVideo() {
  if (!currentlyShowingCrossPromoMiniRect) return;
  if (VideoPlayer* player = videoPlayerCPMiniRect.get()) {
    player->Pause();
    // Rewinding makes the next show of the same clip start from its beginning, as a show does not
    // select or prepare anew.
    player->SetFrame(0);
  }
  if (CPMiniRectView* view = cpMiniRectView.get()) view->SetComponentsOFF();
  currentlyShowingCrossPromoMiniRect = false;
}

void AdLoader::OnClickStoreURLFromMini(const std::string& url) {
  engine::Process::Current().platform().OpenURL(url);
  // The events name the full-screen ad's entry, as the maker's reports expect.
  LogEvent("gURL_" + selectedAdEventString);
  LogEvent(crossPromoEventString + "StoreOpen" + CrossPromoText::OnlineSuffix(isNetworkAvailable));
  sendMiniEvent(false);
}

// A start fills the shared Networking fields before sending, because the source passed to the call
// is read from them. A tap changes none of them and sends the source as it stands.
void AdLoader::sendMiniEvent(bool isStart) {
  Networking& networking = Networking::getInstance();
  if (!isStart) {
    networking.sendUserCrossPromoAdStatus(0, 0, 0, 1, 0, 0, networking.cross_promo_ad_source);
    return;
  }
  // The same stored counter is raised by AdView, so it adds up shows of the rectangle and of the
  // full-screen ad.
  engine::PlayerPrefs::SetInt(kCrossPromoAdCounterKey,
                              engine::PlayerPrefs::GetInt(kCrossPromoAdCounterKey, 0) + 1);
  ++networking.total_cross_promo_ad_show_counter;
  const AdsLibrary* library = adsLibrary.get();
  networking.cross_promo_ad_bundle_id =
      library && library->CPMini_SelectedAd ? library->CPMini_SelectedAd->bundleId : "";
  networking.cross_promo_ad_category = "CrossPromoMini";
  networking.cross_promo_ad_source = "HomePanel";
  networking.cross_promo_ad_type = "3";
  networking.sendUserCrossPromoAdStatus(1, 0, 0, 0, 0, 0, networking.cross_promo_ad_source);
}

}  // namespace Tovrik
