/*
 * Makes one row of the list in two steps: Build lays out a white icon and an empty name and keeps
 * handles to both, and Init fills them from a product. Init can be called again to show another
 * product in the same row.
 */
#include "src/modes/shooting/sniper/screens/ItemMyAnimal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

engine::GameObject& ItemMyAnimal::Build(engine::Transform* parent) {
  engine::GameObject& row = ShellUi::Rect("ItemMyAnimal", parent, {0, 0}, {900, kHeight});
  // The background and icon let presses through to whatever lies behind the row.
  ShellUi::AddImage(row, engine::Color::FromRGBA8(255, 255, 255, 30)).setRaycastTarget(false);
  auto& item = row.AddComponent<ItemMyAnimal>();
  item.imgIcon =
      ShellUi::AddImage(ShellUi::Rect("imgIcon", &row.transform(), {-340, 0}, {150, 150}),
                        engine::Color::white())
          .handle<engine::Image>();
  item.imgIcon->setRaycastTarget(false);
  item.txtName = SniperUi::Label("txtName", &row.transform(), {90, 0}, {640, 100}, "", 56)
                     .handle<engine::Text>();
  ShellUi::FitOneLine(*item.txtName, 28);
  return row;
}

void ItemMyAnimal::Init(const DBProductInfo& product) {
  // The sprite name is the icon folder, an "i" and the product id, so product 12 gives "i12" after
  // the prefix.
  if (auto* icon = imgIcon.get())
    icon->setSprite(std::string(Constants::animalIcon) + "i" + std::to_string(product.productid));
  // A product without a name leaves the label empty.
  SniperUi::SetText(txtName, product.product_name.value_or(""));
}

}  // namespace Longsight
