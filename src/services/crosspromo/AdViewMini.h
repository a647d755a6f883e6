#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tovrik {

class AdsLoaderMini;

// The view of the small cross-promotion panel: a small video, the game's name, a tap area that
// opens the store page and a close control that stops the clip (the panel stays on screen).
class AdViewMini : public engine::Behaviour {
 public:
  // Builds the view stretched over its parent.
  static AdViewMini& Build(engine::Transform& parent);

  engine::Handle<engine::Image> videoRawImage;
  engine::Handle<engine::Text> lblGameName;
  engine::Handle<engine::Button> onClickAdButton;
  engine::Handle<engine::Button> closeButton;
  int lifeTime = 0;
  std::string adType;
  std::string bundleId;
  engine::Handle<AdsLoaderMini> loader;

  // Runs the panel's completion step once and stops its clip (only for adType "rewarded").
  void TryCloseAd();
};

}  // namespace Tovrik
