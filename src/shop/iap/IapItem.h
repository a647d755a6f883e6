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
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace IAP {

// One product cell of the shop panels: picture, name, amount, discount badge and price button,
// with a chest layout (chest picture, its coins, its own buy button) for chests.
class IapItem : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;
  using TextRef = engine::Handle<engine::Text>;
  using ImageRef = engine::Handle<engine::Image>;
  using ButtonRef = engine::Handle<engine::Button>;

  static constexpr engine::Vector2 kSize{320, 440};

  static IapItem& Build(engine::Transform* parent, const std::string& name);

  ImageRef iapProductImage, imgResourceImage, chestImgResourceImage, imgDiscountImage;
  ButtonRef btnBuyProd, chestBtnBuyProd, chestBottomButton;
  TextRef txtbuyPrice, chestTxtbuyPrice, txtBucksAmount, chestTxtCoinAmount, txtDiscountPercentage,
      txtProductName;
  ObjectRef ProductVisualsHolder, BucksTypeHolder, coinBucksHolder, chestHolder,
      chestCoinTypeHolder;
  float animationTime = 0.0f;

  IAPType iapType = IAPType::coins;
  std::string animalIconPath;
  InAppUnit::Ptr inAppUnit;
  // Raised with the product's store identifier when a buy button is pressed. One subscriber.
  std::function<void(const std::string& identifier)> OnBuyButtonPressed;

  void AssignMyValues(InAppUnit::Ptr product);
  void CheckType(const InAppUnit& product);
  void BuyBtnCallback();
  // The pop-in: from scale 0, after animationTime to 1 in 0.25 s, then a small wobble.
  void Animation();
  // The opened chest's card: the creature it held in place of the chest and its price.
  void ShowCreature(int productId);

 private:
  void ShowChest(const InAppUnit& product);
  void ShowAmount(const InAppUnit& product, bool bucks);
  void WireButtons();
};

}  // namespace IAP
