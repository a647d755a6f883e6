/*
 * Puts the small panel's view together and passes its close button on to the loader. Build only
 * creates the parts and stores their handles; adType and the game's name stay empty until
 * AdsLoaderMini sets them. A press on the close button goes through TryCloseAd to the loader,
 * which runs its pending completion step and stops the clip.
 */
#include "src/services/crosspromo/AdViewMini.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/services/crosspromo/AdView.h"
#include "src/services/crosspromo/AdsLoaderMini.h"

namespace Tovrik {

using engine::Color;
using engine::RectTransform;
using engine::UiFactory;

AdViewMini& AdViewMini::Build(engine::Transform& parent) {
  engine::GameObject& root = UiFactory::CreateElement("AdViewMini", &parent);
  RectTransform::Of(root).Stretch();
  engine::Image& surface =
      UiFactory::CreateImage("VideoSurface", &root.transform(), Color::black());
  RectTransform::Of(surface.gameObject()).Stretch();
  engine::Button& adButton = UiFactory::CreateButton("AdButton", &root.transform());
  RectTransform::Of(adButton.gameObject()).Stretch();
  // The tap area covers the whole view, so its image is made transparent to keep the video visible
  // beneath it.
  if (auto* image = adButton.gameObject().GetComponent<engine::Image>())
    image->setColor(Color::clear());
  engine::Text& name = UiFactory::CreateText("GameName", &root.transform(), "", 30, {360, 50});
  RectTransform& nameRect = RectTransform::Of(name.gameObject());
  nameRect.setAnchors({0.5f, 0}, {0.5f, 0});
  nameRect.setAnchoredPosition({0, 30});
  engine::Button& close = UiFactory::CreateButton("CloseButton", &root.transform(), "X", {70, 70});
  RectTransform& closeRect = RectTransform::Of(close.gameObject());
  closeRect.setAnchors({1, 1}, {1, 1});
  closeRect.setAnchoredPosition({-40, -40});

  AdViewMini& view = root.AddComponent<AdViewMini>();
  view.videoRawImage = surface.handle<engine::Image>();
  view.lblGameName = name.handle<engine::Text>();
  view.onClickAdButton = adButton.handle<engine::Button>();
  view.closeButton = close.handle<engine::Button>();
  // The listener keeps a handle and looks the view up at each click, so a click that finds no view
  // does nothing.
  close.onClick.AddListener([self = view.handle<AdViewMini>()] {
    if (AdViewMini* v = self.get()) v->TryCloseAd();
  });
  return view;
}

// Does nothing until ShowAd has set adType. The loader empties its completion step when it runs,
// so a second close only stops the clip again.
void AdViewMini::TryCloseAd() {
  if (adType != AdView::kRewarded) return;
  AdsLoaderMini* owner = loader.get();
  if (owner) owner->RewardedCrossPromoComplete();
  if (owner) owner->StopVideo();
  StopAllCoroutines();
}

}  // namespace Tovrik
