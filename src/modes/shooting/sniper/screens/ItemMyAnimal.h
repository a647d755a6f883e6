#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DBProductInfo;

namespace Longsight {

// One row of the hunted-creatures list: the creature's icon and name.
class ItemMyAnimal : public engine::Behaviour {
 public:
  static constexpr float kHeight = 180.0f;

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Text> txtName;

  void Init(const DBProductInfo& product);
};

}  // namespace Longsight
