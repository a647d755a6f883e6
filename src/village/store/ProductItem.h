#pragma once

#include <memory>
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
class DBProductInfo;

// One row of the creature buy list: name, icon, element flag, stars, price and the new sign. Its
// button opens the creature's detail popup.
class ProductItem : public engine::Behaviour {
 public:
  static constexpr float kHeight = 227;
  static constexpr const char* buyBg = "Images/Buttons/btn-buy-green";
  static constexpr const char* buyBgCoin = "Images/Buttons/btn-buy-yellow";

  engine::Handle<engine::Image> elementImage, productImage, backgroundImage, resourceTypeImage,
      btnImage;
  engine::Handle<engine::Text> nameText, buyPrice, levelRequirement;
  engine::Handle<engine::Button> btnBuyProduct;
  engine::Handle<engine::GameObject> starsHolder, newSignHolder;
  std::shared_ptr<DBProductInfo> productInfo;
  int resourceIndex = 1;
  int price = 0;

  // A row named "Item<index>" under the list's content.
  static ProductItem& Build(engine::Transform* parent, int index);

  void Awake() override;
  void AssignProductValues(const std::shared_ptr<DBProductInfo>& info);
  void BuyCallBack();
};
