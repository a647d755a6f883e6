/*
 * Shows one farm in a recycled shop row and sells it on a tap. Build copies the handles of a
 * ShopCell into the component, Awake hooks up the button, and AssignFarmValues is called again
 * whenever the cell takes another row. Display and purchase both work from farmInfo and
 * VillageShopRules::FarmPrice, so the tap charges what the rules give for the current row and not
 * the stored price field.
 */
#include "src/village/farms/FarmItem.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/data/farms/DBFarmInfo.h"
#include "src/data/farms/FarmData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/farms/ShopCell.h"
#include "src/village/farms/VillageShopRules.h"

engine::GameObject& FarmItem::Build(engine::Transform* parent) {
  ShopCell parts = ShopCell::Build("FarmItem", parent, kHeight, "btnBuyFarm");
  engine::GameObject& root = *parts.root;
  auto& item = root.AddComponent<FarmItem>();
  item.imgBackground = parts.background;
  item.imgFarm = parts.picture;
  item.txtFarmName = parts.name;
  item.btnBuyFarm = parts.buy;
  item.btnImage = parts.buyFace;
  item.imgButton = parts.buyImage;
  item.imgResourceType = parts.resourceIcon;
  item.txtBuyPrice = parts.price;
  item.levelRequirement = parts.levelRequirement;
  // Activation comes last because Awake looks up btnBuyFarm and would add no listener if the
  // handle were still unset.
  root.SetActive(true);
  return root;
}

void FarmItem::Awake() {
  if (auto* button = btnBuyFarm.get()) button->onClick.AddListener([this] { BuyCallback(); });
}

void FarmItem::AssignFarmValues(const std::shared_ptr<DBFarmInfo>& info) {
  // Stored before the null test, so a cell given no farm also stops selling the previous one:
  // BuyCallback returns 0 without farmInfo.
  farmInfo = info;
  if (!info) return;
  if (auto* t = txtFarmName.get()) t->setText(info->farm_name.value_or(""));
  const auto& user = AppDelegate::sharedManager().userInfo;
  const int level = user ? user->level : 0;
  // Reaching the level is enough: with level_id 6, a level 5 user is locked out and a level 6 user
  // is not.
  const bool locked = level < info->level_id;
  if (auto* t = levelRequirement.get()) {
    t->setText(VillageShopRules::LevelRequirementText(info->level_id));
    t->gameObject().SetActive(locked);
  }
  // Both the face and the level text are set for either outcome, since a recycled cell may still
  // carry the opposite state from its last row.
  if (auto* face = btnImage.get()) face->SetActive(!locked);
  if (!locked) AssignResourceTypeValue();
  if (auto* image = imgFarm.get()) image->setSprite(StorePanel::GetFarmImage(info->farm_id));
  valueSet = true;
}

void FarmItem::AssignResourceTypeValue() {
  if (!farmInfo) return;
  const auto shown = VillageShopRules::FarmPrice(farmInfo->buy_price.value_or(""));
  // An unreadable price shows "-" on the plain button with the icon of resource 1, and leaves
  // price at 0. A buy_price of "1,500" gives resource 1 and amount 500.
  price = shown.valid ? shown.amount : 0;
  if (auto* t = txtBuyPrice.get())
    t->setText(shown.valid ? StorePanel::GetStringFromValue(price) : "-");
  if (auto* image = imgButton.get()) image->setSprite(VillageShopRules::ButtonSprite(shown.resid));
  if (auto* image = imgResourceType.get())
    image->setSprite(VillageShopRules::ResourceSprite(shown.valid ? shown.resid : 1));
}

int FarmItem::BuyCallback() {
  if (!farmInfo) return 0;
  SoundManager::PlayShared(&SoundManager::TapButton);
  auto& wallet = ResourcesData::sharedManager();
  // Hiding the face does not disable the button around it, so a locked row can still be tapped and
  // the level has to be checked here.
  if (!wallet.CheckLevelAvailability(farmInfo->level_id)) return 0;
  // The price of the row shown now, whatever this cell showed before.
  const auto charge = VillageShopRules::FarmPrice(farmInfo->buy_price.value_or(""));
  if (!charge.valid) {
    spdlog::error("[farms] farm {} has no readable price; it is not sold", farmInfo->farm_id);
    return 0;
  }
  if (!wallet.CheckResourceAvailable(charge.AsList(), false)) return 0;
  // The list checked against the wallet above is the same one handed over as payment.
  const int id = FarmData::BuyFarm(farmInfo->farm_id, FarmTile{0, 0}, charge.AsList());
  if (id != 0) SoundManager::PlayShared(&SoundManager::ProductBuyButton);
  return id;
}
