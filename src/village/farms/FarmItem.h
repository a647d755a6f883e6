#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DBFarmInfo;

// One row of the farm shop: the farm's name and picture and, when the user's level allows it, its
// price on the buy button; otherwise the level it needs. A tap buys the row the cell shows now.
class FarmItem : public engine::Behaviour {
 public:
  static constexpr float kHeight = 260;

  engine::Handle<engine::Image> imgFarm, imgBackground, imgButton;
  engine::Handle<engine::GameObject> btnImage;
  engine::Handle<engine::Text> txtFarmName, txtBuyPrice, levelRequirement;
  engine::Handle<engine::Image> imgResourceType;
  engine::Handle<engine::Button> btnBuyFarm;
  std::shared_ptr<DBFarmInfo> farmInfo;
  int price = 0;  // the amount shown, in the resource of the row's price
  bool valueSet = false;

  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void AssignFarmValues(const std::shared_ptr<DBFarmInfo>& info);
  void AssignResourceTypeValue();
  // Buys the shown farm: level, then the price; the farm and its payment are stored together.
  // The new my_farmid, or 0 when nothing was bought.
  int BuyCallback();
};
