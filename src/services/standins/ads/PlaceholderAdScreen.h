#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace Tovrik {

// The full-screen "ad" of the local ad-mediation stand-in: a canvas on top of everything (sort
// order 1000, object "PlaceholderAd") with a title, a countdown ("Countdown") and a close button
// ("CloseButton") that is there from the start. The countdown runs on the unscaled clock; when it
// reaches 0 the ad counts as watched. Closing it before that means no reward.
class PlaceholderAdScreen : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "PlaceholderAd";
  static constexpr int kSortingOrder = 1000;

  struct Options {
    bool rewarded = true;
    float seconds = 5.0f;
    std::function<void()> onWatched;             // the countdown reached 0
    std::function<void(bool watched)> onClosed;  // the close button was pressed
  };

  // Builds the screen in the active scene (kept across scene loads) and starts its countdown.
  static PlaceholderAdScreen& Open(Options options);

  void Update() override;
  void Close();

  float remaining() const { return remaining_; }
  bool watched() const { return watched_; }

 private:
  void ShowCountdown();

  Options options_;
  float remaining_ = 0;
  bool watched_ = false;
  bool closed_ = false;
  engine::Handle<engine::Text> countdown_;
};

}  // namespace Tovrik
