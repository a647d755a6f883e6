#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "src/shop/iap/IAPType.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace IAP {

// One cell of the pack and chest offer: a pack layout and a chest layout, each with its name,
// coins, bucks and buy button.
class IapItemForPackChest : public engine::Behaviour {
 public:
  static constexpr engine::Vector2 kSize{480, 300};

  static IapItemForPackChest& Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::GameObject> packHolder, chestHolder;
  engine::Handle<engine::Text> txtItemName, txtCoinAMount, txtBucksAmount, chestTxtItemName,
      chestTxtCoinAMount, txtBucksAMountForChest, txtBuyPrice, chestTxtBuyPrice;
  engine::Handle<engine::Button> btnBuyItem, chestBtnBuyItem;
  IAPType iapType = IAPType::pack;
  InAppUnit::Ptr inAppUnit;
  std::function<void(const std::string& identifier)> OnBuyButtonPressed;

  void AssignMyValues(InAppUnit::Ptr product);
  void CheckType(const InAppUnit& product);
  void BuyBtnCallback();
};

}  // namespace IAP
