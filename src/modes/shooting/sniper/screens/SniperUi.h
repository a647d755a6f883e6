#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Longsight {

// What the Sniper's panels share: their texts in the player's language, the look of their
// buttons and labels, showing and hiding their parts, and the mode's button sounds.
class SniperUi {
 public:
  static const engine::Color kPanelColor;
  static const engine::Color kGold;

  static std::string L(const std::string& key);
  // A label in white on the panel.
  static engine::Text& Label(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                             engine::Vector2 size, const std::string& text, int fontSize);
  static engine::Button& Button(const std::string& name, engine::Transform* parent,
                                engine::Vector2 at, engine::Vector2 size,
                                const std::string& caption);
  // The caption text of a button made by Button; empty when it has none.
  static engine::Handle<engine::Text> CaptionOf(engine::Button& button);
  static void Show(const engine::Handle<engine::Button>& button, bool show);
  static void Show(const engine::Handle<engine::GameObject>& object, bool show);
  static void SetText(const engine::Handle<engine::Text>& text, const std::string& value);

  // Shows coins already credited: the resource bar follows the wallet, and `icons` coins (at most
  // ten) fly from `from` to its coin counter with the coin-fly sound.
  static void FlyCoins(const engine::Handle<engine::RectTransform>& from, int icons, bool haptic);

  // The mode's sounds of its panels, by clip name ("btnTap", "tapToStart", "coinFly" ...).
  static void PlaySFX(const std::string& clip);
};

}  // namespace Longsight
