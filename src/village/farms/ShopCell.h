#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The parts of a farm or land shop row, built inactive: a background, a picture, a name, and a
// buy button whose face (button art, resource icon, price) hides while a level text shows.
struct ShopCell {
  static constexpr float kWidth = 980;

  engine::GameObject* root = nullptr;
  engine::Handle<engine::Image> background, picture, buyImage, resourceIcon;
  engine::Handle<engine::Text> name, price, levelRequirement;
  engine::Handle<engine::Button> buy;
  engine::Handle<engine::GameObject> buyFace;

  // `name` names the row ("FarmItem"), `buttonName` its buy button ("btnBuyFarm").
  static ShopCell Build(const std::string& name, engine::Transform* parent, float height,
                        const std::string& buttonName);
};
