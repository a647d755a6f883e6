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

// One chest of the key-chest board: the closed chest, its open lid, the reward's icon and amount
// and the video badge a closed chest wears while the player holds no key. The chest stays
// pressable while it spins in.
class ButtonReward : public engine::Behaviour {
 public:
  static constexpr const char* kLockedSprite = "Images/PGBoard/chest-locked";
  static constexpr const char* kUnLockedSprite = "Images/PGBoard/chest-open";

  // A chest named by its board position under parent, size units wide.
  static ButtonReward& Build(engine::Transform* parent, int position, float size);

  engine::Handle<engine::Image> imgLocked, imgUnLocked, coinImage, buckImage, imgAdIcon;
  engine::Handle<engine::Text> lblAMount;

  // Spins the closed chest once about the vertical axis.
  void LoadAnimation();
  // A closed chest, with the video badge or not.
  void ShowClosed(bool adBadge);
  // The lid just opened (the reward not shown yet).
  void ShowLidOpen();
  // The opened chest: the reward's icon, with its amount unless it is a creature.
  void ShowReward(const std::string& iconSprite, int amount);
  engine::Button* button() const;
};
