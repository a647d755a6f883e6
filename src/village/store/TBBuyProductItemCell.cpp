/*
 * Lays out one page of creature tiles, fills it with its slice of the catalogue and passes display
 * changes on to the tiles. Build makes a full set of tiles once, and AssignValue then decides how
 * many are in use. That count, numberOfProduct, limits the later tile operations, so they do
 * nothing before AssignValue has run.
 */
#include "src/village/store/TBBuyProductItemCell.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/store/TBBuyProductItemCellItem.h"

namespace {
// Three tiles and two gaps take 920 of the page's 960 width, and 830 of its 840 height.
constexpr int kColumns = 3;
constexpr float kTileWidth = 300;
constexpr float kTileHeight = 270;
constexpr float kGap = 10;
}  // namespace

TBBuyProductItemCell& TBBuyProductItemCell::Build(engine::Transform* parent, int index, float x) {
  engine::GameObject& root =
      ShellUi::Rect("Page" + std::to_string(index), parent, {0, 0}, {kWidth, kHeight});
  auto& rect = engine::RectTransform::Of(root);
  // Anchor and pivot are both at the left middle, which makes x the distance from the parent's
  // left edge to the page's left edge.
  rect.setAnchors({0, 0.5f}, {0, 0.5f});
  rect.setPivot({0, 0.5f});
  rect.setAnchoredPosition({x, 0});
  auto& cell = root.AddComponent<TBBuyProductItemCell>();
  for (int t = 0; t < kTiles; ++t) {
    // Tiles run left to right, then down, around the page's centre. Tile 5 is in column 2 of row
    // 1, so it sits at x = 310, y = 0; tile 0 is at -310, 280.
    const float tx = (static_cast<float>(t % kColumns) - 1.0f) * (kTileWidth + kGap);
    const float ty = (1.0f - static_cast<float>(t / kColumns)) * (kTileHeight + kGap);
    auto& tile =
        TBBuyProductItemCellItem::Build(&root.transform(), t, {tx, ty}, {kTileWidth, kTileHeight});
    cell.tbBuyProductItemCellItem.push_back(tile.handle<TBBuyProductItemCellItem>());
  }
  return cell;
}

void TBBuyProductItemCell::AssignValue(
    const std::vector<std::shared_ptr<DBProductInfo>>& allProductInfo, int index,
    int numberOfProductInCell) {
  const int count = static_cast<int>(allProductInfo.size());
  // With 20 entries at 9 a page, page 2 uses 20 - 18 = 2 tiles. A page past the end gets a
  // negative remainder, clamped to 0, and no page uses more than its 9 tiles.
  numberOfProduct =
      std::clamp(count - index * numberOfProductInCell, 0, std::min(numberOfProductInCell, kTiles));
  // Runs over all tiles, not just those in use, so that tiles from an earlier, fuller assignment
  // are switched off.
  for (int t = 0; t < static_cast<int>(tbBuyProductItemCellItem.size()); ++t) {
    auto* tile = tbBuyProductItemCellItem[static_cast<std::size_t>(t)].get();
    if (!tile) continue;
    const bool used = t < numberOfProduct;
    tile->gameObject().SetActive(used);
    if (used)
      tile->AssignValue(
          allProductInfo[static_cast<std::size_t>(index * numberOfProductInCell + t)]);
  }
}

// Calls f on each tile in use. Tiles past numberOfProduct may still hold an earlier creature, so
// they are left out here and cannot match by mistake.
template <class F>
void TBBuyProductItemCell::ForTiles(F f) {
  for (int t = 0; t < numberOfProduct && t < static_cast<int>(tbBuyProductItemCellItem.size()); ++t)
    if (auto* tile = tbBuyProductItemCellItem[static_cast<std::size_t>(t)].get()) f(*tile);
}

// The search does not stop at the first match, so a creature shown twice is marked on both tiles.
// One that is not on this page changes nothing, which lets a caller try every page.
void TBBuyProductItemCell::SetProductSelected(const DBProductInfo& info) {
  ForTiles([&](TBBuyProductItemCellItem& t) {
    if (t.Matches(info)) t.SetProductSelected();
  });
}
void TBBuyProductItemCell::SetAllProductSelected() {
  ForTiles([](TBBuyProductItemCellItem& t) { t.SetProductSelected(); });
}
void TBBuyProductItemCell::SetProductUnSelected(const DBProductInfo& info) {
  ForTiles([&](TBBuyProductItemCellItem& t) {
    if (t.Matches(info)) t.SetProductUnSelected();
  });
}
void TBBuyProductItemCell::SetAllProductUnSelected() {
  ForTiles([](TBBuyProductItemCellItem& t) { t.SetProductUnSelected(); });
}
void TBBuyProductItemCell::SetProductGlow(const DBProductInfo& info) {
  ForTiles([&](TBBuyProductItemCellItem& t) {
    if (t.Matches(info)) t.SetProductGlow();
  });
}
void TBBuyProductItemCell::SetProductGlow() {
  ForTiles([](TBBuyProductItemCellItem& t) { t.SetProductGlow(); });
}
void TBBuyProductItemCell::SetProductUnGlow(const DBProductInfo& info) {
  ForTiles([&](TBBuyProductItemCellItem& t) {
    if (t.Matches(info)) t.SetProductUnGlow();
  });
}
void TBBuyProductItemCell::SetProductUnGlow() {
  ForTiles([](TBBuyProductItemCellItem& t) { t.SetProductUnGlow(); });
}
// Unlike the operations above, this one exists by creature only, as a purchase unlocks a single
// creature.
void TBBuyProductItemCell::SetBuyProduct(const DBProductInfo& info) {
  ForTiles([&](TBBuyProductItemCellItem& t) {
    if (t.Matches(info)) t.SetBuyProduct();
  });
}
