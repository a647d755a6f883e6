/*
 * Spreads the VIP levels over rows of cells, giving each cell its level and hiding those past the
 * last one.
 */
#include "src/shop/vip/VIPInfoItemGrid.h"

#include "engine/core/GameObject.h"
#include "src/shop/vip/VIPInfoItem.h"

void VIPInfoItemGrid::AssignValue(int rowIndex, int levelCount) {
  startIndex = rowIndex;
  for (std::size_t i = 0; i < vipInfoItemCellViews.size(); ++i) {
    VIPInfoItem* cell = vipInfoItemCellViews[i].get();
    if (!cell) continue;
    // Row 2 holds levels 4 and 5; with a levelCount of 5 the second cell is hidden. The cell is
    // switched both ways, so a row that is filled again can show it once more.
    const int dataIndex = startIndex * 2 + static_cast<int>(i);
    const bool shown = dataIndex < levelCount;
    cell->gameObject().SetActive(shown);
    if (shown) cell->AssignValue(dataIndex);
  }
}
