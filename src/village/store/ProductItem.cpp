/*
 * Builds one row of a creature list, fills it from a catalogue entry and opens the detail popup
 * when its button is tapped. Build makes the objects and stores their handles, and Awake then
 * connects the button. AssignProductValues keeps the entry in productInfo and draws from it.
 * BuyCallBack later hands that same entry to the popup, so a row must be assigned before a tap has
 * a creature to show. No money moves here: the row only shows a price.
 */
#include "src/village/store/ProductItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/store/PanelProductDetail.h"
#include "src/village/store/StoreRules.h"

namespace {
// The number of star images in a row; Build makes them and AssignProductValues switches them on or
// off.
constexpr int kStars = 5;
// Resource ids as they stand before the comma in a price such as "1,400".
constexpr int kBucks = 3;
constexpr int kCoins = 1;
}  // namespace

// The handles filled in here are what the other methods work through, and each of them checks a
// handle before using it. The texts start empty and the sprites are set later, so a new row shows
// no creature until AssignProductValues runs.
ProductItem& ProductItem::Build(engine::Transform* parent, int index) {
  engine::GameObject& root =
      ShellUi::Rect("Item" + std::to_string(index), parent, {0, 0}, {1000, kHeight});
  // The row stays switched off while it is put together and is switched on as the last step, so
  // that Awake finds btnBuyProduct already set. Switched on earlier, the button could be left
  // without its listener.
  root.SetActive(false);
  root.AddComponent<engine::LayoutElement>().setPreferredHeight(kHeight);
  auto& item = root.AddComponent<ProductItem>();
  engine::Transform* r = &root.transform();
  item.backgroundImage =
      ShellUi::AddImage(root, engine::Color::FromRGBA8(28, 78, 130)).handle<engine::Image>();
  item.productImage = ShellUi::AddImage(ShellUi::Rect("productImage", r, {-390, 0}, {180, 180}),
                                        engine::Color::white())
                          .handle<engine::Image>();
  item.elementImage = ShellUi::AddImage(ShellUi::Rect("elementImage", r, {-240, -40}, {56, 56}),
                                        engine::Color::FromRGBA8(120, 200, 250))
                          .handle<engine::Image>();
  engine::Text& name = ShellUi::Label("nameText", r, {-110, 45}, {320, 70}, "", 46);
  name.setColor(engine::Color::white());
  name.setAlignment(engine::TextAnchor::MiddleLeft);
  item.nameText = name.handle<engine::Text>();
  engine::GameObject& stars = ShellUi::Rect("starsHolder", r, {-50, -40}, {280, 50});
  // Five stars 56 apart, centred on the holder: star 0 sits at -112, star 2 at 0 and star 4 at
  // 112. They are made in order from left to right, and AssignProductValues relies on that child
  // order.
  for (int s = 0; s < kStars; ++s)
    ShellUi::AddImage(ShellUi::Rect("Star" + std::to_string(s), &stars.transform(),
                                    {-112.0f + 56.0f * static_cast<float>(s), 0}, {46, 46}),
                      engine::Color::FromRGBA8(250, 210, 60), "Images/Stars/star")
        .setRaycastTarget(false);
  item.starsHolder = stars.handle();
  engine::GameObject& sign = ShellUi::Rect("newSignHolder", r, {150, 45}, {120, 56});
  ShellUi::AddImage(sign, engine::Color::FromRGBA8(230, 70, 70)).setRaycastTarget(false);
  ShellUi::Label("Text", &sign.transform(), {0, 0}, {120, 56}, "NEW", 36)
      .setColor(engine::Color::white());
  item.newSignHolder = sign.handle();

  engine::Button& buy = ShellUi::CaptionButton("btnBuyProduct", r, {330, 0}, {280, 130}, "");
  item.btnBuyProduct = buy.handle<engine::Button>();
  item.btnImage = buy.gameObject().GetComponent<engine::Image>()->handle<engine::Image>();
  engine::Transform* b = &buy.gameObject().transform();
  item.resourceTypeImage =
      ShellUi::AddImage(ShellUi::Rect("resourceTypeImage", b, {-95, 0}, {70, 70}),
                        engine::Color::FromRGBA8(250, 200, 60))
          .handle<engine::Image>();
  // The icon lies on top of the button, so it must not catch taps meant for it.
  item.resourceTypeImage->setRaycastTarget(false);
  item.buyPrice = ShellUi::Label("buyPrice", b, {35, 0}, {180, 90}, "", 48).handle<engine::Text>();
  // This label covers the same area of the button as the icon and the price, so it is not meant to
  // show together with them; AssignProductValues hides it.
  engine::Text& need = ShellUi::Label("levelRequirement", b, {0, 0}, {260, 90}, "", 36);
  item.levelRequirement = need.handle<engine::Text>();
  root.SetActive(true);
  return item;
}

// The listener holds a plain pointer to this row, so the button must not outlive it. Both live on
// the row's own objects.
void ProductItem::Awake() {
  if (auto* button = btnBuyProduct.get()) button->onClick.AddListener([this] { BuyCallBack(); });
}

// Can be called again to show another creature: each part is set both ways, on or off, so nothing
// stays from the one before. With null the row forgets its creature but keeps its last look.
void ProductItem::AssignProductValues(const std::shared_ptr<DBProductInfo>& info) {
  productInfo = info;
  if (!info) return;
  if (auto* text = nameText.get()) text->setText(info->product_name.value_or(""));
  const auto& user = AppDelegate::sharedManager().userInfo;
  const bool owned = ProductData::TotalActiveProductCount(info->productid) > 0;
  // Without a user the level counts as 0. For a user at level 12 the sign appears on a level 12
  // creature not yet owned, but not on one of level 11 or 13.
  if (auto* sign = newSignHolder.get())
    sign->SetActive(StoreRules::ShowsNewSign(user ? user->level : 0, info->level, owned));

  // "1,400" gives resource 1 and amount 400. A price that cannot be read becomes 0 coins, and an
  // id other than 3 is shown as coins too, so resourceIndex is 1 or 3 from here on.
  const auto cost = StoreRules::ParsePrice(info->buy_price.value_or(""));
  resourceIndex = cost && cost->resourceId == kBucks ? kBucks : kCoins;
  price = cost ? cost->amount : 0;
  if (auto* image = resourceTypeImage.get()) {
    image->setSprite(ResourceUtility::ResourceImageGetter(
        ResourcesData::sharedManager().GetResourceInfo(resourceIndex)->resid));
    image->setColor(resourceIndex == kBucks ? engine::Color::FromRGBA8(110, 220, 120)
                                            : engine::Color::FromRGBA8(250, 200, 60));
    image->gameObject().SetActive(true);
  }
  // The button's background follows the same choice as the icon, so the two agree on the currency.
  if (auto* image = btnImage.get()) {
    image->setSprite(resourceIndex == kBucks ? buyBg : buyBgCoin);
    image->setColor(resourceIndex == kBucks ? engine::Color::FromRGBA8(150, 230, 160)
                                            : engine::Color::FromRGBA8(255, 225, 100));
  }
  if (auto* need = levelRequirement.get()) need->gameObject().SetActive(false);
  if (auto* text = buyPrice.get()) {
    text->gameObject().SetActive(true);
    text->setText(StorePanel::GetStringFromValue(price));
  }
  if (auto* image = productImage.get()) {
    // The icon's name is "i" and the creature id, so creature 2375 uses "i2375" in the icon
    // folder.
    image->setSprite(std::string(Constants::folderResourcesAnimalIcon) + "i" +
                     std::to_string(info->productid));
    image->setColor(AnimPreFabsList::Ensure().ColorOf(info->productid));
  }
  if (auto* image = elementImage.get())
    image->setSprite(std::string(Constants::folderResourcesImagesElementFlag) + "element-flag-" +
                     std::to_string(info->elementid));
  if (auto* stars = starsHolder.get()) {
    const auto& children = stars->transform().children();
    // With star 3, children 0, 1 and 2 are on and 3 and 4 are off. A value above 5 lights all
    // five, and 0 or less lights none.
    for (std::size_t s = 0; s < children.size() && s < static_cast<std::size_t>(kStars); ++s)
      children[s]->gameObject().SetActive(static_cast<int>(s) < info->star);
  }
}

void ProductItem::BuyCallBack() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  if (auto* manager = UIManager::sharedManager())
    manager->LoadStorePanel(PanelProductDetail::kPanelId);
  // The popup is looked up only after the panel was loaded, because loading is what should bring
  // it up. If there is still no popup, the tap ends here.
  if (auto* popup = PanelProductDetail::SharedManager())
    popup->InitializeProductDetail(productInfo);
}
