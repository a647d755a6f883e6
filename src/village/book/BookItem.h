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
class ProductData;

// One cell of the book: an owned creature's fighter name on its rarity name bar, its rarity
// background and its front face. The cell's button does nothing.
class BookItem : public engine::Behaviour {
 public:
  static constexpr float kWidth = 320;
  static constexpr float kHeight = 380;

  engine::Handle<engine::Image> imgBackground, imgProduct, imgNameBar;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Button> btnShowProduct;
  std::shared_ptr<ProductData> productData;
  bool valuesSet = false;
  int index = 0;

  // A cell named `name` under parent, at x across its row.
  static BookItem& Build(engine::Transform* parent, const std::string& name, float x);

  // The sprite names of a rarity: its background and its name bar.
  static std::string RarityBackground(int rarity);
  static std::string RarityNameBar(int rarity);

  void Start() override;
  // Shows the creature, or hides the cell when there is none.
  void AssignMyValues(const std::shared_ptr<ProductData>& data);
  void LoadProductImage();
  bool IsValuesSet() const { return valuesSet; }
  void ShowCallBack() {}
};
