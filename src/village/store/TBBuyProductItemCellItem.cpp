/*
 * Shows one creature as a tile with its picture, level, lock, glow and selection frame, and passes
 * a tap on an owned creature to the random buy panel. AssignValue sets the whole look from the
 * catalogue entry, the owned count and the stored selection. The small setters afterwards switch
 * one overlay each and change no saved data, so the caller must keep the look and the player's
 * data in step.
 */
#include "src/village/store/TBBuyProductItemCellItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/village/store/PanelTBBuyProduct.h"

namespace {
// An empty handle is skipped, so the setters can be called even when the overlay is gone.
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
  if (auto* o = obj.get()) o->SetActive(on);
}

// A frame: four thin bars around the tile, leaving its picture visible.
engine::GameObject& Frame(const char* name, engine::Transform* parent, engine::Vector2 size,
                          engine::Color color, float thickness) {
  engine::GameObject& frame = ShellUi::Fill(name, parent);
  engine::Transform* f = &frame.transform();
  const float w = size.x, h = size.y;
  // Each bar is moved inwards by half its thickness, so the frame ends flush with the tile. With
  // height 270 and thickness 14 the top bar is centred at 128 and covers 121 to 135.
  const struct {
    engine::Vector2 at, size;
  } bars[] = {{{0, h / 2 - thickness / 2}, {w, thickness}},
              {{0, -h / 2 + thickness / 2}, {w, thickness}},
              {{-w / 2 + thickness / 2, 0}, {thickness, h}},
              {{w / 2 - thickness / 2, 0}, {thickness, h}}};
  for (const auto& bar : bars)
    ShellUi::AddImage(ShellUi::Rect("Bar", f, bar.at, bar.size), color).setRaycastTarget(false);
  return frame;
}
}  // namespace

// Sizes are derived from the tile's: a 300 by 270 tile gets a 240 by 180 picture, and its level
// text is centred 103 below the middle.
TBBuyProductItemCellItem& TBBuyProductItemCellItem::Build(engine::Transform* parent, int index,
                                                          engine::Vector2 position,
                                                          engine::Vector2 size) {
  engine::GameObject& root = ShellUi::Rect("Tile" + std::to_string(index), parent, position, size);
  // Kept off until all handles are set, since Awake reads btnSeletedProduct when it connects the
  // tap.
  root.SetActive(false);
  auto& tile = root.AddComponent<TBBuyProductItemCellItem>();
  engine::Transform* r = &root.transform();
  ShellUi::AddImage(root, engine::Color::FromRGBA8(28, 78, 130));
  // The button sits on the tile's root, so the whole tile can be tapped. The images laid over it
  // give up their raycast target for that reason.
  tile.btnSeletedProduct = root.AddComponent<engine::Button>().handle<engine::Button>();
  engine::GameObject& picture = ShellUi::Rect("imgProduct", r, {0, 20}, {size.x - 60, size.y - 90});
  tile.imgProduct = ShellUi::AddImage(picture, engine::Color::white()).handle<engine::Image>();
  tile.imgProduct->setRaycastTarget(false);
  engine::Text& level =
      ShellUi::Label("txtLevel", r, {0, -size.y / 2 + 32}, {size.x - 20, 56}, "", 38);
  level.setColor(engine::Color::white());
  tile.txtLevel = level.handle<engine::Text>();
  // The lock has the picture's exact place and size and is partly see-through, so a creature not
  // owned is still visible, darkened.
  engine::GameObject& lock = ShellUi::Rect("imgLocked", r, {0, 20}, {size.x - 60, size.y - 90});
  ShellUi::AddImage(lock, engine::Color::FromRGBA8(6, 20, 40, 170)).setRaycastTarget(false);
  ShellUi::Label("Text", &lock.transform(), {0, 0}, {size.x - 60, 60}, "Locked", 36)
      .setColor(engine::Color::FromRGBA8(230, 230, 230));
  tile.imgLocked = lock.handle();
  tile.imgCellGlow =
      Frame("imgCellGlow", r, size, engine::Color::FromRGBA8(120, 240, 255), 14).handle();
  // At 8 thick against the glow's 14, this frame leaves the inner 6 of the glow uncovered, so a
  // tile can be seen to be both selected and glowing.
  tile.imgCellSelected =
      Frame("imgCellSelected", r, size, engine::Color::FromRGBA8(250, 200, 60), 8).handle();
  Show(tile.imgCellGlow, false);
  Show(tile.imgCellSelected, false);
  root.SetActive(true);
  return tile;
}

// The listener keeps a plain pointer to this tile, which shares its object with the button.
void TBBuyProductItemCellItem::Awake() {
  if (auto* button = btnSeletedProduct.get())
    button->onClick.AddListener([this] { SelectedCallBack(); });
}

// Null clears the creature but leaves the old look. Such a tile matches no creature and ignores
// taps.
void TBBuyProductItemCellItem::AssignValue(const std::shared_ptr<DBProductInfo>& info) {
  productInfo = info;
  if (!info) return;
  if (auto* image = imgProduct.get()) {
    image->setSprite(StorePanel::GetFrontFaceImage(info->productid));
    image->setColor(AnimPreFabsList::Ensure().ColorOf(info->productid));
  }
  if (auto* level = txtLevel.get()) level->setText("Lv " + std::to_string(info->level));
  // The lock depends on the owned count at this moment. A later purchase does not reach the tile
  // by itself; SetBuyProduct has to lift the lock.
  Show(imgLocked, ProductData::TotalActiveProductCount(info->productid) == 0);
  // A glow left from an earlier creature must not carry over to the new one.
  Show(imgCellGlow, false);
  // The selection comes from the saved preference, so a newly filled page marks the right tile
  // without being told. With nothing saved the id is 0.
  Show(imgCellSelected,
       engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0) == info->productid);
}

// Compares ids, not pointers, so a separate copy of the same catalogue entry matches too.
bool TBBuyProductItemCellItem::Matches(const DBProductInfo& info) const {
  return productInfo && productInfo->productid == info.productid;
}

void TBBuyProductItemCellItem::SetProductSelected() {
  Show(imgCellSelected, true);
}
void TBBuyProductItemCellItem::SetProductUnSelected() {
  Show(imgCellSelected, false);
}
void TBBuyProductItemCellItem::SetProductGlow() {
  Show(imgCellGlow, true);
}
void TBBuyProductItemCellItem::SetProductUnGlow() {
  Show(imgCellGlow, false);
}
// Only lifts the lock from view. Whether a tap is accepted depends on the owned count, which
// SelectedCallBack reads again.
void TBBuyProductItemCellItem::SetBuyProduct() {
  Show(imgLocked, false);
}

void TBBuyProductItemCellItem::SelectedCallBack() {
  // A locked tile is a creature the player does not own: nothing to select.
  if (!productInfo || ProductData::TotalActiveProductCount(productInfo->productid) == 0) return;
  // The tile does not mark itself: the panel is given the creature, since the mark may have to
  // leave a tile on another page.
  if (auto* panel = PanelTBBuyProduct::SharedManager())
    panel->SetProductSelectUnSelect(productInfo);
}
