/*
 * Builds one offer cell with two overlapping layouts, fills it from a product and passes a press
 * on to whoever set the buy callback. Build creates both layouts and stores their handles in the
 * cell. AssignMyValues then picks the layout by the product's type, writes the texts and wires the
 * buttons. A press records the button and the product on the shared offer before it calls
 * OnBuyButtonPressed, so product data must be assigned before a press can sell anything.
 */
#include "src/shop/iap/IapItemForPackChest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/iap/IAPPackChestOffer.h"
#include "src/shop/iap/ShopListing.h"

namespace IAP {

namespace {

struct Layout {
  engine::Handle<engine::GameObject> holder;
  engine::Handle<engine::Text> name, coins, bucks, price;
  engine::Handle<engine::Button> buy;
};

// Makes one full-size holder with its labels, icons and buy button, and returns handles to the
// parts that change later. The texts start empty and are filled by AssignMyValues.
Layout BuildLayout(const char* holderName, engine::Transform* parent, engine::Color color) {
  Layout layout;
  engine::GameObject& holder = ShellUi::Fill(holderName, parent);
  ShellUi::AddImage(holder, color);
  layout.holder = holder.handle();
  engine::Transform* h = &holder.transform();
  layout.name = ShellUi::Label("Name", h, {0, 110}, {440, 60}, "", 38).handle<engine::Text>();
  // Ids 1 and 3 are the same resource ids that IapScoreBar uses for coins and bucks.
  ShellUi::AddImage(ShellUi::Rect("CoinIcon", h, {-170, 30}, {56, 56}), engine::Color::white(),
                    ResourceUtility::ResourceImageGetter(1));
  layout.coins = ShellUi::Label("Coins", h, {-55, 30}, {170, 60}, "", 36).handle<engine::Text>();
  ShellUi::AddImage(ShellUi::Rect("BucksIcon", h, {90, 30}, {56, 56}), engine::Color::white(),
                    ResourceUtility::ResourceImageGetter(3));
  layout.bucks = ShellUi::Label("Bucks", h, {175, 30}, {120, 60}, "", 36).handle<engine::Text>();
  engine::Button& buy = ShellUi::CaptionButton("Buy", h, {0, -90}, {280, 90}, "");
  layout.buy = buy.handle<engine::Button>();
  // The price is the button's own caption, a child named "Text". If it isn't found, the price
  // handle stays empty and SetText skips it.
  if (auto* caption = buy.transform().Find("Text"))
    if (auto* text = caption->gameObject().GetComponent<engine::Text>())
      layout.price = text->handle<engine::Text>();
  return layout;
}

void SetText(const engine::Handle<engine::Text>& ref, const std::string& text) {
  if (auto* label = ref.get()) label->setText(text);
}

}  // namespace

IapItemForPackChest& IapItemForPackChest::Build(engine::Transform* parent,
                                                const std::string& name) {
  engine::GameObject& root = ShellUi::Rect(name, parent, {0, 0}, kSize);
  root.AddComponent<engine::LayoutElement>().setPreferredWidth(kSize.x);
  auto& cell = root.AddComponent<IapItemForPackChest>();
  // Both layouts fill the same root and so lie on top of each other until AssignMyValues switches
  // one off.
  const Layout pack =
      BuildLayout("packHolder", &root.transform(), engine::Color::FromRGBA8(236, 244, 252));
  cell.packHolder = pack.holder;
  cell.txtItemName = pack.name;
  cell.txtCoinAMount = pack.coins;
  cell.txtBucksAmount = pack.bucks;
  cell.txtBuyPrice = pack.price;
  cell.btnBuyItem = pack.buy;
  const Layout chest =
      BuildLayout("chestHolder", &root.transform(), engine::Color::FromRGBA8(250, 232, 200));
  cell.chestHolder = chest.holder;
  cell.chestTxtItemName = chest.name;
  cell.chestTxtCoinAMount = chest.coins;
  cell.txtBucksAMountForChest = chest.bucks;
  cell.chestTxtBuyPrice = chest.price;
  cell.chestBtnBuyItem = chest.buy;
  return cell;
}

void IapItemForPackChest::CheckType(const InAppUnit& product) {
  iapType = TypeOfResource(product.resource_type);
}

// Fills the cell for a product; a null product destroys the cell, so the caller must not count on
// it afterwards.
void IapItemForPackChest::AssignMyValues(InAppUnit::Ptr product) {
  if (!product) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  gameObject().SetActive(true);
  inAppUnit = product;
  // Must run before the layout is chosen below, as that choice reads iapType.
  CheckType(*product);
  // Index 0 of the current amounts is bucks and index 1 is coins. A missing pair shows as "+0",
  // and a coin pair whose second value is 500 shows as "+500".
  const auto bucks = ShopListing::Pair(product->amount_current, 0);
  const auto coins = ShopListing::Pair(product->amount_current, 1);
  const std::string coinText = "+" + std::to_string(coins ? coins->second : 0);
  const std::string bucksText = "+" + std::to_string(bucks ? bucks->second : 0);
  const bool chest = iapType == IAPType::chest;
  if (auto* obj = packHolder.get()) obj->SetActive(!chest);
  if (auto* obj = chestHolder.get()) obj->SetActive(chest);
  SetText(chest ? chestTxtItemName : txtItemName, product->strDisplayName);
  SetText(chest ? chestTxtCoinAMount : txtCoinAMount, coinText);
  SetText(chest ? txtBucksAMountForChest : txtBucksAmount, bucksText);
  // GetInstance is reached only once the purchase service is initialized; PriceText gets the
  // catalogue price as well as the localized one.
  const std::string localized =
      Tovrik::IAPManager::IsInitialized()
          ? Tovrik::IAPManager::GetInstance().GetLocalizedPriceString(product->identifier)
          : std::string();
  const std::string price = ShopListing::PriceText(localized, product->price_current);
  SetText(txtBuyPrice, price);
  SetText(chestTxtBuyPrice, price);
  auto self = handle<IapItemForPackChest>();
  for (auto* button : {btnBuyItem.get(), chestBtnBuyItem.get()}) {
    if (!button) continue;
    // Clearing first keeps one listener per button when the cell is assigned again; otherwise a
    // single press would call BuyBtnCallback several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (auto* cell = self.get()) cell->BuyBtnCallback();
    });
  }
}

void IapItemForPackChest::BuyBtnCallback() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  if (IAPPackChestOffer* offer = IAPPackChestOffer::SharedManager()) {
    // The button is taken from the visible layout, so the offer gets the rectangle the player
    // really pressed.
    const bool chest = iapType == IAPType::chest;
    if (auto* button = (chest ? chestBtnBuyItem : btnBuyItem).get())
      offer->pressedButtonRect =
          engine::RectTransform::Of(button->gameObject()).handle<engine::RectTransform>();
    offer->pressedUnit = inAppUnit;
  }
  // Comes last, so the callback already finds the pressed button and unit on the offer. It still
  // runs when there is no shared offer.
  if (inAppUnit && OnBuyButtonPressed) OnBuyButtonPressed(inAppUnit->identifier);
}

}  // namespace IAP
