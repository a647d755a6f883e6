/*
 * Builds one cell of the book and later fills it with a creature. Build creates the widgets and
 * keeps handles to them in the component; AssignMyValues writes the name and the rarity sprites
 * through those handles and ends with LoadProductImage for the face. A cell can be refilled at any
 * time: a null creature hides it and a later one shows it again.
 */
#include "src/village/book/BookItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/Constants.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"

BookItem& BookItem::Build(engine::Transform* parent, const std::string& name, float x) {
  engine::GameObject& root = ShellUi::Rect(name, parent, {x, 0}, {kWidth - 20, kHeight - 20});
  auto& item = root.AddComponent<BookItem>();
  engine::Transform* inside = &root.transform();
  item.imgBackground = ShellUi::AddImage(root, engine::Color::white()).handle<engine::Image>();
  engine::Button& show = ShellUi::CaptionButton("btnShowProduct", inside, {0, 30}, {260, 260}, "");
  item.btnShowProduct = show.handle<engine::Button>();
  // Without an image on the button imgProduct stays empty, and LoadProductImage then skips the
  // face.
  if (auto* face = show.gameObject().GetComponent<engine::Image>()) {
    // The face is drawn in the creature's own colours: the button's tint would shade them.
    face->setColor(engine::Color::white());
    item.imgProduct = face->handle<engine::Image>();
  }
  engine::GameObject& bar = ShellUi::Rect("imgNameBar", inside, {0, -140}, {290, 70});
  item.imgNameBar = ShellUi::AddImage(bar, engine::Color::white()).handle<engine::Image>();
  item.nameText =
      ShellUi::AddText(ShellUi::Fill("nameText", &bar.transform()), "", 34).handle<engine::Text>();
  return item;
}

// Rarity 3 gives the folder constant followed by "background-rarity-3"; the number is used
// unchecked.
std::string BookItem::RarityBackground(int rarity) {
  return std::string(Constants::folderResourcesImagesRarityBackground) + "background-rarity-" +
         std::to_string(rarity);
}

std::string BookItem::RarityNameBar(int rarity) {
  return std::string(Constants::folderResourcesImagesRarityBackground) + "rarity-name-bg-" +
         std::to_string(rarity);
}

void BookItem::Start() {
  // The listener keeps a handle and resolves it at the tap, so a tap that arrives after the cell
  // is gone does nothing.
  if (auto* button = btnShowProduct.get())
    button->onClick.AddListener([self = handle<BookItem>()] {
      if (auto* item = self.get()) item->ShowCallBack();
    });
}

void BookItem::AssignMyValues(const std::shared_ptr<ProductData>& data) {
  // A creature without productInfo counts as none, because both the rarity and the face are read
  // from it.
  if (!data || !data->productInfo) {
    productData = nullptr;
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  productData = data;
  const int rarity = data->productInfo->rarity;
  // A missing fighter row or name writes an empty text, so a refilled cell does not keep the
  // previous creature's name.
  if (auto* label = nameText.get())
    label->setText(data->myFighter ? data->myFighter->fighter_name.value_or("") : "");
  if (auto* image = imgBackground.get()) image->setSprite(RarityBackground(rarity));
  if (auto* image = imgNameBar.get()) image->setSprite(RarityNameBar(rarity));
  LoadProductImage();
}

void BookItem::LoadProductImage() {
  if (productData && productData->productInfo)
    if (auto* image = imgProduct.get())
      image->setSprite(StorePanel::GetFrontFaceImage(productData->productInfo->productid));
  valuesSet = true;
}
