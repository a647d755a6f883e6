/*
 * Builds and fills one row of the VIP list. Build creates the background, the icon, the two bonus
 * lines and the two state marks; AssignValue then reads a level from the owning panel's list and
 * compares it with the player's current level. The level is kept in vipInfo, which CellCallBack
 * uses when the row is tapped to offer the way to the market through the panel's alert. The panel
 * handle must therefore be set before AssignValue is called.
 */
#include "src/shop/vip/VIPInfoItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/vip/VIPInfoPanel.h"
#include "src/shop/vip/VipProgress.h"

namespace {

// Makes a coloured plate with a white caption filling it, and returns the plate's image;
// AssignValue shows or hides the mark through that image's object.
engine::Image& Mark(const char* name, engine::Transform* parent, float x, const char* caption,
                    engine::Color color) {
  engine::GameObject& obj = ShellUi::Rect(name, parent, {x, 0}, {170, 64});
  engine::Image& image = ShellUi::AddImage(obj, color);
  ShellUi::AddText(ShellUi::Fill("Text", &obj.transform()), caption, 30)
      .setColor(engine::Color::white());
  return image;
}

}  // namespace

VIPInfoItem& VIPInfoItem::Build(engine::Transform* parent, float width) {
  engine::GameObject& root = ShellUi::Rect("VIPInfoItem", parent, {0, 0}, {width, kHeight});
  // Gives the list's layout the height of the row; the panel counts the same kHeight when it sizes
  // the content.
  root.AddComponent<engine::LayoutElement>().setPreferredHeight(kHeight);
  auto& item = root.AddComponent<VIPInfoItem>();
  item.imgBackground =
      ShellUi::AddImage(root, engine::Color::FromRGBA8(40, 70, 120)).handle<engine::Image>();
  item.btnCell = root.AddComponent<engine::Button>().handle<engine::Button>();

  // Placed from the left edge: at a width of 880 the centre is at -440 + 120 = -320.
  engine::GameObject& vip =
      ShellUi::Rect("goVIP", &root.transform(), {-width / 2 + 120, 0}, {200, 170});
  item.goVIP = vip.handle();
  item.imgVIP = ShellUi::AddImage(ShellUi::Rect("imgVIP", &vip.transform(), {0, 20}, {110, 110}),
                                  engine::Color::FromRGBA8(250, 200, 60))
                    .handle<engine::Image>();
  item.lblVipName = ShellUi::Label("lblVipName", &vip.transform(), {0, -60}, {200, 50}, "", 34)
                        .handle<engine::Text>();

  engine::GameObject& benefits =
      ShellUi::Rect("goBenefits", &root.transform(), {-20, 0}, {420, 170});
  item.goBenefits = benefits.handle();
  item.lblSinpeBonus =
      ShellUi::Label("lblSinpeBonus", &benefits.transform(), {0, 35}, {420, 60}, "", 34)
          .handle<engine::Text>();
  item.lblBrawlBonus =
      ShellUi::Label("lblBrawlBonus", &benefits.transform(), {0, -35}, {420, 60}, "", 34)
          .handle<engine::Text>();
  // The handles were filled just above from objects that exist, so they are used without a null
  // check.
  for (auto* label : {item.lblSinpeBonus.get(), item.lblBrawlBonus.get(), item.lblVipName.get()})
    label->setColor(engine::Color::white());

  // Both marks share one place at the right, which works because AssignValue leaves at most one of
  // them visible for a level.
  const float markX = width / 2 - 110;
  item.imgOngoing =
      Mark("imgOngoing", &root.transform(), markX, "Ongoing", engine::Color::FromRGBA8(40, 160, 80))
          .handle<engine::Image>();
  item.imgClaim =
      Mark("imgClaim", &root.transform(), markX, "Claimed", engine::Color::FromRGBA8(120, 120, 120))
          .handle<engine::Image>();
  return item;
}

void VIPInfoItem::Start() {
  if (auto* button = btnCell.get()) {
    // The listener holds a handle, so a tap that reaches a destroyed row does nothing.
    auto self = handle<VIPInfoItem>();
    button->onClick.AddListener([self] {
      if (auto* item = self.get()) item->CellCallBack();
    });
  }
}

void VIPInfoItem::AssignValue(int dataIndex) {
  // Comes first because it switches on both marks; the level comparison at the end then hides
  // those that do not apply.
  SetObjectView(true);
  index = dataIndex;
  VIPInfoPanel* owner = panel.get();
  if (!owner || dataIndex < 0 || dataIndex >= static_cast<int>(owner->allVIPInfo.size())) return;
  // A shared pointer, so the row keeps its level for later taps even if the panel's list changes.
  vipInfo = owner->allVIPInfo[static_cast<std::size_t>(dataIndex)];
  if (!vipInfo) return;
  // The background changes every three rows: rows 0 to 2 use number 1, rows 3 to 5 number 2.
  if (auto* image = imgBackground.get())
    image->setSprite(std::string(Constants::folderResourcesImagesStoreVIP) + "bg_vip_cell_" +
                     std::to_string(dataIndex / 3 + 1));
  if (auto* image = imgVIP.get())
    image->setSprite(std::string(Constants::folderResourcesImagesStoreVIPIcon) + "vip_icon_" +
                     std::to_string(vipInfo->vip_id));
  // vip_id counts from 0 and the shown name from 1, so vip_id 0 reads "VIP 1" while its icon file
  // ends in 0.
  if (auto* label = lblVipName.get()) label->setText("VIP " + std::to_string(vipInfo->vip_id + 1));
  const auto parts =
      AppDelegate::ComponentsSeparatedByString(vipInfo->dcnatk_bonus.value_or(""), ",");
  // The bonus holds two values parted by a comma: "10,20" gives "+10% Coins" above and "+20%
  // Coins" below. With any other number of parts the labels keep their text.
  if (parts.size() == 2) {
    if (auto* label = lblSinpeBonus.get()) label->setText("+" + parts[0] + "% Coins");
    if (auto* label = lblBrawlBonus.get()) label->setText("+" + parts[1] + "% Coins");
  }
  const int level = VipProgress::Current().GetVIPLevel();
  // For a player on level 2, the row with vip_id 2 is ongoing, rows 0 and 1 are claimed, and
  // higher rows show no mark.
  if (auto* mark = imgOngoing.get()) mark->gameObject().SetActive(level == vipInfo->vip_id);
  if (auto* mark = imgClaim.get()) mark->gameObject().SetActive(level > vipInfo->vip_id);
}

void VIPInfoItem::SetObjectView(bool visible) {
  // Only the image is switched off here, not its object: that object is the row's root and carries
  // this component and the button.
  if (auto* image = imgBackground.get()) image->setEnabled(visible);
  if (auto* obj = goVIP.get()) obj->SetActive(visible);
  if (auto* obj = goBenefits.get()) obj->SetActive(visible);
  if (auto* mark = imgOngoing.get()) mark->gameObject().SetActive(visible);
  if (auto* mark = imgClaim.get()) mark->gameObject().SetActive(visible);
}

void VIPInfoItem::CellCallBack() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  if (!vipInfo) return;
  VipProgress& progress = VipProgress::Current();
  // The current level and those below it are already reached, so a tap on them gives just the
  // sound.
  if (progress.GetVIPLevel() >= vipInfo->vip_id) return;
  const std::string next = std::to_string(vipInfo->vip_id + 1);
  // What is missing, not the full threshold: with 320 points and a level at 500 the alert asks for
  // 180. The check above has already dismissed the levels reached.
  const std::string coins = std::to_string(vipInfo->vip_reach_points - progress.GetVIPPoint());
  if (auto* owner = panel.get())
    owner->ShowAlert(VIPInfoPanel::kTagBuyMore, "VIP " + next,
                     "Buy minimum " + coins + " coins to reach VIP " + next, "Go To Market", "");
}
