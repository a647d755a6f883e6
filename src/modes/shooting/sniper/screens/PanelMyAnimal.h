#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class DBProductInfo;

namespace Longsight {

// The creatures the player has hunted in this run of the app (template "AllMyAnimal"), one row
// each in the order of their first kill; the cross closes it.
class PanelMyAnimal : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Button> btnCross;
  engine::Handle<engine::RectTransform> content;
  std::vector<int> allProductId;
  std::vector<std::shared_ptr<DBProductInfo>> allProductData;

  void Start() override;
  void CrossCallBack();
};

}  // namespace Longsight
