/*
 * Builds a shop cell that carries both a plain layout and a chest layout, and switches parts on
 * and off to suit its product. AssignMyValues follows Build: it finds the type, shows the matching
 * parts, fills in price, discount and texts, and wires the buy buttons. A press reaches
 * BuyBtnCallback, which leaves the product with the shop panels that exist and then calls
 * OnBuyButtonPressed, in that order, so the handler can tell which product was meant. The parts
 * are held as handles and checked before use.
 */
#include "src/shop/iap/IapItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/iap/IapManagerDIno.h"
#include "src/shop/iap/IapSmallManager.h"
#include "src/shop/iap/ShopListing.h"

namespace IAP {

namespace {

constexpr const char* kProductImageFolder = "Images/InAppPurchase/";
constexpr const char* kChestIconFolder = "Animal/ChestIcon/";
const engine::Color kCellColor = engine::Color::FromRGBA8(236, 244, 252);

engine::Text& DarkLabel(const char* name, engine::Transform* parent, engine::Vector2 at,
                        engine::Vector2 size, int fontSize) {
  return ShellUi::Label(name, parent, at, size, "", fontSize);
}

// Creates the button with an empty caption and hands its text back through label, so the price can
// be set later. If no child named "Text" with a text component is found, label is left untouched.
engine::Button& PriceButton(const char* name, engine::Transform* parent,
                            engine::Handle<engine::Text>& label) {
  engine::Button& button = ShellUi::CaptionButton(name, parent, {0, -170}, {270, 84}, "");
  if (auto* text = button.transform().Find("Text"))
    if (auto* caption = text->gameObject().GetComponent<engine::Text>()) {
      caption->setFontSize(38);
      label = caption->handle<engine::Text>();
    }
  return button;
}

// Switches the whole game object that the component sits on, children included, and ignores a
// handle that is empty.
template <class T>
void Show(const engine::Handle<T>& ref, bool shown) {
  if (auto* target = ref.get()) target->gameObject().SetActive(shown);
}

// A game object handle matches this plain overload exactly, so it is chosen over the template
// above.
void Show(const engine::Handle<engine::GameObject>& ref, bool shown) {
  if (auto* obj = ref.get()) obj->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& ref, const std::string& text) {
  if (auto* label = ref.get()) label->setText(text);
}

void SetSprite(const engine::Handle<engine::Image>& ref, const std::string& sprite) {
  if (auto* image = ref.get()) image->setSprite(sprite);
}

}  // namespace

IapItem& IapItem::Build(engine::Transform* parent, const std::string& name) {
  engine::GameObject& root = ShellUi::Rect(name, parent, {0, 0}, kSize);
  root.AddComponent<engine::LayoutElement>().setPreferredWidth(kSize.x);
  ShellUi::AddImage(root, kCellColor);
  auto& item = root.AddComponent<IapItem>();
  engine::Transform* r = &root.transform();
  item.txtProductName =
      DarkLabel("txtProductName", r, {0, 175}, {300, 60}, 34).handle<engine::Text>();

  engine::GameObject& visuals = ShellUi::Rect("ProductVisualsHolder", r, {0, 40}, {220, 180});
  item.ProductVisualsHolder = visuals.handle();
  item.iapProductImage =
      ShellUi::AddImage(visuals, engine::Color::FromRGBA8(250, 210, 80)).handle<engine::Image>();

  engine::GameObject& amount = ShellUi::Rect("coinBucksHolder", r, {0, -70}, {300, 70});
  item.coinBucksHolder = amount.handle();
  item.imgResourceImage =
      ShellUi::AddImage(ShellUi::Rect("imgResourceImage", &amount.transform(), {-90, 0}, {60, 60}),
                        engine::Color::white())
          .handle<engine::Image>();
  item.txtBucksAmount = DarkLabel("txtBucksAmount", &amount.transform(), {40, 0}, {200, 70}, 40)
                            .handle<engine::Text>();
  item.BucksTypeHolder =
      ShellUi::Rect("BucksTypeHolder", &amount.transform(), {0, 0}, {300, 70}).handle();

  // The chest layout is a child of the cell's full size. Its picture, coins, price and button all
  // hang below it, so switching chestHolder shows or hides them together.
  engine::GameObject& chest = ShellUi::Rect("chestHolder", r, {0, 0}, kSize);
  item.chestHolder = chest.handle();
  engine::Transform* c = &chest.transform();
  item.chestImgResourceImage =
      ShellUi::AddImage(ShellUi::Rect("chestImgResourceImage", c, {0, 40}, {220, 180}),
                        engine::Color::FromRGBA8(170, 110, 60))
          .handle<engine::Image>();
  engine::GameObject& coins = ShellUi::Rect("chestCoinTypeHolder", c, {0, -70}, {300, 70});
  item.chestCoinTypeHolder = coins.handle();
  ShellUi::AddImage(ShellUi::Rect("Coin", &coins.transform(), {-90, 0}, {60, 60}),
                    engine::Color::white(), ResourceUtility::ResourceImageGetter(1));
  item.chestTxtCoinAmount =
      DarkLabel("chestTxtCoinAmount", &coins.transform(), {40, 0}, {200, 70}, 40)
          .handle<engine::Text>();
  item.chestBtnBuyProd =
      PriceButton("chestBtnBuyProd", c, item.chestTxtbuyPrice).handle<engine::Button>();
  // Has no size and no caption, and WireButtons does not connect it.
  item.chestBottomButton = ShellUi::Rect("chestBottomButton", c, {0, -215}, {0, 0})
                               .AddComponent<engine::Button>()
                               .handle<engine::Button>();

  item.btnBuyProd = PriceButton("btnBuyProd", r, item.txtbuyPrice).handle<engine::Button>();
  engine::GameObject& badge = ShellUi::Rect("imgDiscountImage", r, {115, 185}, {90, 60});
  item.imgDiscountImage =
      ShellUi::AddImage(badge, engine::Color::FromRGBA8(220, 40, 40)).handle<engine::Image>();
  item.txtDiscountPercentage =
      DarkLabel("txtDiscountPercentage", &badge.transform(), {0, 0}, {90, 60}, 30)
          .handle<engine::Text>();
  // Stays hidden until AssignMyValues finds a discount to show.
  badge.SetActive(false);
  return item;
}

void IapItem::AssignMyValues(InAppUnit::Ptr product) {
  // Null means there is no product for this cell. It must return here, because everything below
  // reads the product.
  if (!product) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  gameObject().SetActive(true);
  inAppUnit = product;
  CheckType(*product);
  // Only ShowChest sets this path again. Without the reset, a cell that held a chest before would
  // pass on the old icon when another kind of product is bought.
  animalIconPath.clear();
  switch (iapType) {
    case IAPType::chest:
      ShowChest(*product);
      break;
    case IAPType::coins:
      ShowAmount(*product, false);
      break;
    case IAPType::bucks:
      ShowAmount(*product, true);
      break;
    case IAPType::pack:
      Show(BucksTypeHolder, false);
      Show(ProductVisualsHolder, true);
      Show(chestHolder, false);
      break;
  }
  // Until the store is initialized there is no localized price, and PriceText has just the
  // catalogue's price to work from.
  const std::string localized =
      Tovrik::IAPManager::IsInitialized()
          ? Tovrik::IAPManager::GetInstance().GetLocalizedPriceString(product->identifier)
          : std::string();
  const std::string price = ShopListing::PriceText(localized, product->price_current);
  SetText(txtbuyPrice, price);
  // The plain and the chest layout each have a price label. Both are filled, whichever of them is
  // visible.
  SetText(chestTxtbuyPrice, price);
  const auto discount = ShopListing::DiscountText(product->price_current, product->price_original);
  // Switched in both directions, so a cell given a new product without a discount loses its old
  // badge.
  Show(imgDiscountImage, discount.has_value());
  if (discount) SetText(txtDiscountPercentage, *discount);
  SetSprite(iapProductImage, kProductImageFolder + product->inAppName);
  SetText(txtProductName, product->strDisplayName);
  Show(btnBuyProd, iapType != IAPType::chest);  // a chest sells through its own button
  WireButtons();
}

void IapItem::CheckType(const InAppUnit& product) {
  iapType = TypeOfResource(product.resource_type);
}

void IapItem::ShowChest(const InAppUnit& product) {
  Show(coinBucksHolder, false);
  Show(ProductVisualsHolder, false);
  Show(chestHolder, true);
  // A chest's coins are the second entry of amount_current, at index 1, and the amount is the
  // second number of that pair. A pair of 1 and 400 shows "+400"; a missing entry shows "+0".
  const auto coins = ShopListing::Pair(product.amount_current, 1);
  SetText(chestTxtCoinAmount, "+" + std::to_string(coins ? coins->second : 0));
  // Kept as a member as well as shown, because BuyBtnCallback passes it to the UIManager when the
  // chest is bought.
  animalIconPath = kChestIconFolder + product.inAppName;
  SetSprite(chestImgResourceImage, animalIconPath);
}

void IapItem::ShowAmount(const InAppUnit& product, bool bucks) {
  Show(coinBucksHolder, true);
  Show(chestHolder, false);
  Show(BucksTypeHolder, bucks);
  if (bucks) Show(ProductVisualsHolder, false);
  // Takes the first entry of amount_original: its first number picks the icon and its second is
  // the text, so a pair of 1 and 400 gives the icon of resource 1 and "400". If there is no such
  // entry, both stay as they were.
  const auto old = ShopListing::Pair(product.amount_original, 0);
  if (old) {
    SetSprite(imgResourceImage, ResourceUtility::ResourceImageGetter(old->first));
    SetText(txtBucksAmount, std::to_string(old->second));
  }
}

// Hiding chestHolder takes the chest's buy button with it, and btnBuyProd is hidden separately, so
// the opened card has no visible buy button left.
void IapItem::ShowCreature(int productId) {
  Show(chestHolder, false);
  Show(coinBucksHolder, false);
  Show(btnBuyProd, false);
  Show(ProductVisualsHolder, true);
  if (auto* image = iapProductImage.get()) {
    image->setSprite(StorePanel::GetFrontFaceImage(productId));
    // Replaces the yellow that Build gave this image, so that the creature's picture is not tinted
    // by it.
    image->setColor(engine::Color::white());
  }
}

void IapItem::WireButtons() {
  auto self = handle<IapItem>();
  for (const ButtonRef& ref : {btnBuyProd, chestBtnBuyProd}) {
    engine::Button* button = ref.get();
    if (!button) continue;
    // AssignMyValues can run more than once on a cell. Without this removal each run would add
    // another listener, and one press would then start the purchase several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (auto* item = self.get()) item->BuyBtnCallback();
    });
  }
}

void IapItem::BuyBtnCallback() {
  if (UIManager* manager = UIManager::sharedManager())
    manager->purchasedChestIconPath = animalIconPath;
  SoundManager::PlayShared(&SoundManager::TapButton);
  if (IapSmallManager* prompt = IapSmallManager::SharedManager()) {
    if (auto* image = imgResourceImage.get())
      prompt->dummyTrans =
          engine::RectTransform::Of(image->gameObject()).handle<engine::RectTransform>();
    // Stored before the handler runs, which receives only an identifier. That alone is not enough
    // where two products share one.
    prompt->pressedUnit = inAppUnit;
  }
  if (IapManagerDIno* shop = IapManagerDIno::SharedManager()) {
    if (auto* button = btnBuyProd.get())
      shop->pressedButtonRect =
          engine::RectTransform::Of(button->gameObject()).handle<engine::RectTransform>();
    shop->pressedUnit = inAppUnit;
  }
  // Calling an empty std::function throws, so a cell without a subscriber has to stop here.
  if (inAppUnit && OnBuyButtonPressed) OnBuyButtonPressed(inAppUnit->identifier);
}

void IapItem::Animation() {
  engine::Transform& t = transform();
  // Applied at once and not as part of the sequence; otherwise the cell would stand at full size
  // during the delay and then vanish.
  t.setLocalScale({0, 0, 0});
  engine::Sequence pop = engine::DOTween::Sequence();
  // Each step starts when the one before it ends. With animationTime 0 the whole runs 0.25 + 3 *
  // 0.2 = 0.85 s, and the last rotation brings the cell back upright.
  pop.AppendInterval(animationTime)
      .Append(engine::DOScale(t, 1.0f, 0.25f))
      .Append(engine::DOLocalRotate(t, {0, 0, 5}, 0.2f))
      .Append(engine::DOLocalRotate(t, {0, 0, -5}, 0.2f))
      .Append(engine::DOLocalRotate(t, {0, 0, 0}, 0.2f));
}

}  // namespace IAP
