#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tovrik {

class AdLoader;

// The full-screen cross-promotion view: the playing video, the game's name and icon, a tap area
// that opens the game's store page, and a countdown after which the close button appears. Its
// loader (AdLoader) fills it and is called back when it closes.
class AdView : public engine::Behaviour {
 public:
  static constexpr const char* kRewarded = "rewarded";

  // Builds a hidden view stretched over its parent.
  static AdView& Build(engine::Transform& parent);

  engine::Handle<engine::GameObject> info;  // game name and icon
  engine::Handle<engine::Image> iconImage;
  engine::Handle<engine::Text> gameName;
  engine::Handle<engine::Image> videoRawImage;  // the surface of the playing video
  engine::Handle<engine::Button> onClickAdButton;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::GameObject> statusPanel;
  engine::Handle<engine::GameObject> timeIndicator;
  engine::Handle<engine::Text> timerText;
  int lifeTime = 0;  // seconds left
  std::string adType;
  std::string bundleId;
  engine::Handle<AdLoader> loader;

  // Shows the ad's parts (not the close button), starts the countdown and reports the start.
  void SetComponentsON(const std::string& type, int clipLength, const std::string& build_id);
  // The close button: closes a rewarded ad (completion true), hides the view, prepares the next.
  void TryCloseAd();
  void SetComponentsOFF();
  void sendEvent(bool isStart);
  bool shown() const;

 private:
  engine::Routine StartRewardedTimeCount();
  void ShowTime();
};

}  // namespace Tovrik
