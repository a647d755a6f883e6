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
class DBProductsLandInfo;

// One row of the land shop: the land's name, picture, element art and capacity, and its price
// (bucks when it has a bucks price, else coins) or the level it needs. A tap buys the row shown.
class LandItem : public engine::Behaviour {
 public:
  static constexpr float kHeight = 260;

  engine::Handle<engine::Image> imgElement, imgLand, imgBackground, imgButton, imgResourceType;
  engine::Handle<engine::Text> txtLandName, txtLandCapacity, txtBuyPrice, levelRequirement;
  engine::Handle<engine::Button> btnBuyLand;
  engine::Handle<engine::GameObject> buyFace;
  std::shared_ptr<DBProductsLandInfo> productLandInfo;
  int price = 0;
  int resourceIndex = 0;
  bool valuesSet = false;

  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void AssignLandValues(const std::shared_ptr<DBProductsLandInfo>& info);
  void AssignResourceTypeValue();
  // Buys the shown land: level (with its alert), then the price (with its alert); the land and
  // its payment are stored together. The new my_product_landid, or 0 when nothing was bought.
  int BuyCallBack();
};
