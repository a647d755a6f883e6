/*
 * Shows a countdown over the whole screen and reports its two outcomes through callbacks. Open
 * builds the canvas, moves the options into the component and shows the first text; Update then
 * counts down and calls onWatched once at zero. Close can come at any point, ends the countdown
 * and passes on whether zero had been reached.
 */
#include "src/services/standins/ads/PlaceholderAdScreen.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Tovrik {

using engine::Color;
using engine::RectTransform;
using engine::UiFactory;

PlaceholderAdScreen& PlaceholderAdScreen::Open(Options options) {
  engine::Canvas& canvas = UiFactory::CreateCanvas(kObjectName, kSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  // Without this, a scene load during the ad would remove the screen and its onClosed would not be
  // called.
  engine::Process::Current().scenes().DontDestroyOnLoad(root);

  engine::Image& background =
      UiFactory::CreateImage("Background", &root.transform(), Color::FromRGBA8(20, 24, 32));
  RectTransform::Of(background.gameObject()).Stretch();

  engine::Text& title =
      UiFactory::CreateText("Title", &root.transform(),
                            options.rewarded ? "Rewarded ad (test)" : "Ad (test)", 64, {900, 120});
  RectTransform::Of(title.gameObject()).setAnchoredPosition({0, 300});
  title.setColor(Color::white());
  engine::Text& countdown =
      UiFactory::CreateText("Countdown", &root.transform(), "", 56, {900, 100});
  countdown.setColor(Color::white());

  engine::Button& close =
      UiFactory::CreateButton("CloseButton", &root.transform(), "Close", {260, 120});
  RectTransform& closeRect = RectTransform::Of(close.gameObject());
  closeRect.setAnchors({1, 1}, {1, 1});
  closeRect.setAnchoredPosition({-170, -120});

  PlaceholderAdScreen& screen = root.AddComponent<PlaceholderAdScreen>();
  screen.options_ = std::move(options);
  // Zero or negative seconds start at 0, so the first Update already counts the ad as watched.
  screen.remaining_ = screen.options_.seconds > 0 ? screen.options_.seconds : 0;
  screen.countdown_ = countdown.handle<engine::Text>();
  // The listener goes through a handle, so a press after the component is gone does nothing.
  close.onClick.AddListener([self = screen.handle<PlaceholderAdScreen>()] {
    if (PlaceholderAdScreen* s = self.get()) s->Close();
  });
  screen.ShowCountdown();
  return screen;
}

void PlaceholderAdScreen::ShowCountdown() {
  engine::Text* text = countdown_.get();
  if (!text) return;
  if (watched_) {
    text->setText(options_.rewarded ? "Reward earned" : "Ad finished");
    return;
  }
  // Rounded up, so 4.2 seconds left reads "5 s" and the last fraction of a second still reads "1
  // s".
  const int seconds = static_cast<int>(std::ceil(remaining_));
  text->setText((options_.rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) +
                " s");
}

void PlaceholderAdScreen::Update() {
  // Once closed, the countdown stops, so an ad closed early cannot still earn its reward in a
  // later Update.
  if (watched_ || closed_) return;
  remaining_ -= engine::Process::Current().clock().unscaledDeltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    // Set before the callback, so that code called from it already sees the ad as watched.
    watched_ = true;
    if (options_.onWatched) options_.onWatched();
  }
  ShowCountdown();
}

void PlaceholderAdScreen::Close() {
  if (closed_) return;
  closed_ = true;
  // The callback and the result are taken out before Destroy, so the final notice does not depend
  // on this component's members.
  auto onClosed = std::move(options_.onClosed);
  const bool watched = watched_;
  engine::GameObject::Destroy(gameObject());
  if (onClosed) onClosed(watched);
}

}  // namespace Tovrik
