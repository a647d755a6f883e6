#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

// One button of the coin purchase panel: the amount, its price, and a punch when pressed.
class PurchaseButton : public engine::Behaviour {
 public:
  static PurchaseButton& Build(engine::Transform* parent, const std::string& name);

  int CurrencyType = 1;
  engine::Handle<engine::Text> txtinGameValue, txtRealWorldValue;
  engine::Handle<engine::Image> imgCurrency;
  engine::Handle<engine::Button> button;
  std::string inGameValue;
  std::string realWorldValue;
  std::string imgCurrencySprite;
  InAppUnit::Ptr product;  // what this button sells

  void Awake() override;
  void Initialize();
  void Purchase();

 private:
  engine::Vector3 scale_{1, 1, 1};
};
