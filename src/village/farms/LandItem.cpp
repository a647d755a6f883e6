/*
 * Shows one land in a recycled shop row and sells it on a tap. Build takes the common ShopCell
 * parts and adds an element flag and a capacity line. AssignLandValues fills them each time the
 * cell gets a row, and leaves the price to AssignResourceTypeValue when the user's level is high
 * enough. BuyCallBack works the price out again from productLandInfo, so the purchase follows the
 * land now assigned to the cell.
 */
#include "src/village/farms/LandItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/lands/DBProductsLandInfo.h"
#include "src/data/lands/ProductLandData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/farms/ShopCell.h"
#include "src/village/farms/VillageShopRules.h"

engine::GameObject& LandItem::Build(engine::Transform* parent) {
  ShopCell parts = ShopCell::Build("LandItem", parent, kHeight, "btnBuyLand");
  engine::GameObject& root = *parts.root;
  auto& item = root.AddComponent<LandItem>();
  item.imgBackground = parts.background;
  item.imgLand = parts.picture;
  item.txtLandName = parts.name;
  item.btnBuyLand = parts.buy;
  item.buyFace = parts.buyFace;
  item.imgButton = parts.buyImage;
  item.imgResourceType = parts.resourceIcon;
  item.txtBuyPrice = parts.price;
  item.levelRequirement = parts.levelRequirement;
  // The flag and the capacity are children of this row's root because ShopCell, which farms share,
  // has no place for them. Neither takes touches.
  engine::GameObject& flag = ShellUi::Rect("imgElement", &root.transform(), {-440, 80}, {70, 70});
  auto& flagImage = ShellUi::AddImage(flag, engine::Color::white());
  flagImage.setRaycastTarget(false);
  item.imgElement = flagImage.handle<engine::Image>();
  // Shares the name's horizontal position and width and sits 90 units lower (-45 against 45), so
  // the two lines align on the left.
  engine::Text& capacity =
      ShellUi::Label("txtLandCapacity", &root.transform(), {-40, -45}, {420, 70}, "", 38);
  capacity.setColor(engine::Color::white());
  capacity.setAlignment(engine::TextAnchor::MiddleLeft);
  capacity.setRaycastTarget(false);
  item.txtLandCapacity = capacity.handle<engine::Text>();
  // The handles must be in place by now: Awake runs on activation and needs btnBuyLand to attach
  // the tap.
  root.SetActive(true);
  return root;
}

void LandItem::Awake() {
  if (auto* button = btnBuyLand.get()) button->onClick.AddListener([this] { BuyCallBack(); });
}

void LandItem::AssignLandValues(const std::shared_ptr<DBProductsLandInfo>& info) {
  // Assigned even when null, which makes later taps return 0 instead of buying the land shown
  // before.
  productLandInfo = info;
  if (!info) return;
  if (auto* t = txtLandName.get()) t->setText(info->land_name.value_or(""));
  const auto& user = AppDelegate::sharedManager().userInfo;
  // No user counts as level 0. A land whose level_id equals the user's level is open.
  const bool locked = (user ? user->level : 0) < info->level_id;
  if (auto* t = levelRequirement.get()) {
    t->setText(VillageShopRules::LevelRequirementText(info->level_id));
    t->gameObject().SetActive(locked);
  }
  if (auto* face = buyFace.get()) face->SetActive(!locked);
  // A land out of reach shows its capacity too: what the player is working towards.
  if (auto* t = txtLandCapacity.get())
    t->setText("Capacity: " + std::to_string(info->product_limit));
  // Only for open rows: the call also hides the level text and shows the buy face, which would
  // undo the locked state set above.
  if (!locked) AssignResourceTypeValue();
  if (auto* image = imgLand.get()) image->setSprite(StorePanel::GetLandImage(info->elementid));
  // The element id selects the land picture, the flag and the row background; element 2 gives
  // "element-flag-2" and "background-2".
  const std::string element = std::to_string(info->elementid);
  if (auto* image = imgElement.get())
    image->setSprite(std::string(Constants::folderResourcesImagesElementFlag) + "element-flag-" +
                     element);
  if (auto* image = imgBackground.get())
    image->setSprite(std::string(Constants::folderResourcesImagesStoreBackground) + "background-" +
                     element);
  valuesSet = true;
}

void LandItem::AssignResourceTypeValue() {
  if (!productLandInfo) return;
  // With 1000 coins and 5 bucks on the land this yields resource 3 and amount 5, and the coins
  // play no part.
  const auto shown =
      VillageShopRules::LandPrice(productLandInfo->buy_coins, productLandInfo->buy_bucks);
  if (auto* t = txtBuyPrice.get()) t->setText(StorePanel::GetStringFromValue(shown.amount));
  if (auto* image = imgButton.get()) image->setSprite(VillageShopRules::ButtonSprite(shown.resid));
  if (auto* image = imgResourceType.get())
    image->setSprite(VillageShopRules::ResourceSprite(shown.resid));
  // Repeats the open state, so the row also comes out right when this is called without
  // AssignLandValues.
  if (auto* t = levelRequirement.get()) t->gameObject().SetActive(false);
  if (auto* face = buyFace.get()) face->SetActive(true);
}

int LandItem::BuyCallBack() {
  if (!productLandInfo) return 0;
  SoundManager::PlayShared(&SoundManager::TapButton);
  // The price of the row shown now, as its cell shows it.
  const auto charge =
      VillageShopRules::LandPrice(productLandInfo->buy_coins, productLandInfo->buy_bucks);
  // These two fields are written on a tap and not when the row is filled. They are set before the
  // checks, so they hold the price even if the purchase is refused.
  price = charge.amount;
  resourceIndex = charge.resid;
  auto& wallet = ResourcesData::sharedManager();
  // The level goes first, so a user below it is turned away before the wallet is asked about the
  // price.
  if (!wallet.CheckLevelAvailability(productLandInfo->level_id)) return 0;
  if (!wallet.CheckResourceAvailable(resourceIndex, price, true)) return 0;
  return ProductLandData::BuyProductLand(productLandInfo->products_landid, LandTile{0, 0},
                                         charge.AsList());
}
