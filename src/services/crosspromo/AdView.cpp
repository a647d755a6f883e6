/*
 * Builds the full-screen ad's layout and runs its life from opening to close. SetComponentsON
 * turns the parts on and starts a countdown, whose end swaps the time indicator for the close
 * button; TryCloseAd then hides everything and tells the loader. The video surface's active flag
 * doubles as the view's state, which the loader reads through shown(). The link to the loader is
 * set after Build by whoever builds the view.
 */
#include "src/services/crosspromo/AdView.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/networking/Networking.h"

namespace Tovrik {

using engine::Color;
using engine::RectTransform;
using engine::UiFactory;

namespace {

// Handles to objects take this overload and handles to components the template below. Both pass
// over an empty handle, so a view with missing parts still works for the rest.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Switches the component's whole object, not just the component, so its children go with it.
template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
  if (T* c = component.get()) c->gameObject().SetActive(shown);
}

}  // namespace

AdView& AdView::Build(engine::Transform& parent) {
  engine::GameObject& root = UiFactory::CreateElement("AdView", &parent);
  RectTransform::Of(root).Stretch();

  engine::Image& surface =
      UiFactory::CreateImage("VideoSurface", &root.transform(), Color::black());
  RectTransform::Of(surface.gameObject()).Stretch();
  engine::Button& adButton = UiFactory::CreateButton("AdButton", &root.transform());
  RectTransform::Of(adButton.gameObject()).Stretch();
  // The button covers the whole view so that a tap anywhere on the clip counts; its image is made
  // clear to let the clip show through.
  if (auto* image = adButton.gameObject().GetComponent<engine::Image>())
    image->setColor(Color::clear());

  engine::GameObject& infoGroup = UiFactory::CreateElement("Info", &root.transform(), {1000, 200});
  RectTransform& infoRect = RectTransform::Of(infoGroup);
  infoRect.setAnchors({0.5f, 0}, {0.5f, 0});
  infoRect.setAnchoredPosition({0, 180});
  engine::Image& icon =
      UiFactory::CreateImage("Icon", &infoGroup.transform(), Color::white(), {160, 160});
  RectTransform::Of(icon.gameObject()).setAnchoredPosition({-400, 0});
  engine::Text& name =
      UiFactory::CreateText("GameName", &infoGroup.transform(), "", 56, {760, 120});
  RectTransform::Of(name.gameObject()).setAnchoredPosition({100, 0});

  engine::Image& status = UiFactory::CreateImage("StatusPanel", &root.transform(),
                                                 Color::FromRGBA8(0, 0, 0, 160), {1080, 140});
  RectTransform& statusRect = RectTransform::Of(status.gameObject());
  statusRect.setAnchors({0.5f, 1}, {0.5f, 1});
  statusRect.setAnchoredPosition({0, -70});

  engine::GameObject& indicator =
      UiFactory::CreateElement("TimeIndicator", &root.transform(), {400, 100});
  RectTransform& indicatorRect = RectTransform::Of(indicator);
  indicatorRect.setAnchors({1, 1}, {1, 1});
  indicatorRect.setAnchoredPosition({-220, -70});
  engine::Text& timer =
      UiFactory::CreateText("TimerText", &indicator.transform(), "", 44, {400, 100});

  // Sits in the same top right corner as the time indicator, which is possible because the
  // countdown's end replaces one with the other.
  engine::Button& close =
      UiFactory::CreateButton("CloseButton", &root.transform(), "X", {120, 120});
  RectTransform& closeRect = RectTransform::Of(close.gameObject());
  closeRect.setAnchors({1, 1}, {1, 1});
  closeRect.setAnchoredPosition({-90, -70});

  AdView& view = root.AddComponent<AdView>();
  view.info = infoGroup.handle();
  view.iconImage = icon.handle<engine::Image>();
  view.gameName = name.handle<engine::Text>();
  view.videoRawImage = surface.handle<engine::Image>();
  view.onClickAdButton = adButton.handle<engine::Button>();
  view.closeButton = close.handle<engine::Button>();
  view.statusPanel = status.gameObject().handle();
  view.timeIndicator = indicator.handle();
  view.timerText = timer.handle<engine::Text>();
  // The handle makes the press do nothing if the view is already gone.
  close.onClick.AddListener([self = view.handle<AdView>()] {
    if (AdView* v = self.get()) v->TryCloseAd();
  });
  // A new view starts closed: with the surface off, shown() is false. Only the children are
  // switched, here and later, while the view's own object stays active.
  for (engine::Transform* child : root.transform().children()) child->gameObject().SetActive(false);
  return view;
}

bool AdView::shown() const {
  const engine::GameObject* surface = videoRawImage ? &videoRawImage->gameObject() : nullptr;
  return surface && surface->activeSelf();
}

void AdView::SetComponentsON(const std::string& type, int clipLength, const std::string& build_id) {
  lifeTime = clipLength;
  adType = type;
  bundleId = build_id;
  SetShown(info, true);
  SetShown(videoRawImage, true);
  SetShown(statusPanel, true);
  SetShown(timeIndicator, true);
  SetShown(onClickAdButton, true);
  SetShown(closeButton, false);
  // An earlier countdown must not run on beside the new one, or both would lower lifeTime and the
  // close button would come too soon.
  StopAllCoroutines();
  StartCoroutine(StartRewardedTimeCount());
  sendEvent(true);
}

void AdView::ShowTime() {
  if (engine::Text* text = timerText.get())
    text->setText(std::to_string(lifeTime) + " s Remaining");
}

// With a length of 10 the label runs from "10 s Remaining" to "0 s Remaining", and the close
// button appears after ten waits of one second. A length of 0 or less shows the label once and
// offers the button without a wait.
engine::Routine AdView::StartRewardedTimeCount() {
  ShowTime();
  while (lifeTime > 0) {
    // Real seconds: the countdown runs while the game is paused under the ad.
    co_await engine::WaitForSecondsRealtime(1.0f);
    --lifeTime;
    ShowTime();
  }
  SetShown(closeButton, true);
  SetShown(timeIndicator, false);
}

void AdView::TryCloseAd() {
  // A second press after the close stops here, so the completion is reported once for each
  // showing.
  if (adType != kRewarded || !shown()) return;
  // The view is put away (and the next entry prepared) before the caller hears of the close, so
  // that an ad the caller asks for in its callback is shown on a free view and stays up.
  SetComponentsOFF();
  if (AdLoader* owner = loader.get()) owner->RewardedCrossPromoComplete(true);
}

// Hides the view and makes it ready for the next entry. The owner is looked up once and may be
// absent, in which case only the view's own parts and the event are dealt with.
void AdView::SetComponentsOFF() {
  AdLoader* owner = loader.get();
  if (owner) owner->StopVideo();
  SetShown(info, false);
  SetShown(videoRawImage, false);
  SetShown(statusPanel, false);
  SetShown(timeIndicator, false);
  SetShown(closeButton, false);
  if (engine::Button* button = onClickAdButton.get()) button->onClick.RemoveAllListeners();
  SetShown(onClickAdButton, false);
  // Ends a countdown still running, which would otherwise turn the close button back on over a
  // hidden ad. The loader's own coroutines belong to another component.
  StopAllCoroutines();
  // Has to follow the hiding and the clearing of listeners. The selection gives up while the
  // surface is on, and preparing the next entry puts a new listener on this same button, which a
  // later clearing would remove.
  if (owner) owner->SelectAd(0.0f);
  sendEvent(false);
}

// An opening raises both the stored counter and the one in Networking, and sets the ad's fields
// before sending. A close sends its mark only, so the fields still describe the ad that was
// opened.
void AdView::sendEvent(bool isStart) {
  Networking& networking = Networking::getInstance();
  if (isStart) {
    engine::PlayerPrefs::SetInt(
        AdLoader::kCrossPromoAdCounterKey,
        engine::PlayerPrefs::GetInt(AdLoader::kCrossPromoAdCounterKey, 0) + 1);
    ++networking.total_cross_promo_ad_show_counter;
    networking.cross_promo_ad_bundle_id = bundleId;
    networking.cross_promo_ad_category = "CrossPromo";
    networking.cross_promo_ad_type = "3";
    networking.sendUserCrossPromoAdStatus(1, 0, 0, 0, 0, 0, networking.cross_promo_ad_source);
  } else {
    networking.sendUserCrossPromoAdStatus(0, 0, 1, 0, 0, 0, networking.cross_promo_ad_source);
  }
}

}  // namespace Tovrik
