#pragma once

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

// The small cross-promotion rectangle of the home screens: a small video with the game's name and
// a tap area that opens its store page. Run by AdLoader; gives no reward.
class CPMiniRectView : public engine::Behaviour {
 public:
  // Builds a hidden rectangle at the bottom left of its parent.
  static CPMiniRectView& Build(engine::Transform& parent);

  engine::Handle<engine::GameObject> CPPanel;
  engine::Handle<engine::Image> crossPromoMiniRawImage;
  engine::Handle<engine::Text> gameName;
  engine::Handle<engine::Button> onClickAdButton;

  void SetComponentsON();
  void SetComponentsOFF();
  void ClearPreviousCrossPromoData();
  bool shown() const;
};

}  // namespace Tovrik
