/*
 * Lays out one row of product cells and fills it from a stretch of the product list. Build creates
 * the row and its cells and keeps a handle to each one; SetData can then hand products to them,
 * and LoadItemAnimation starts their pop-ins. Both go through the handles and skip a cell that is
 * gone.
 */
#include "src/shop/iap/IAPItemGridView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/iap/IapItem.h"

namespace IAP {

IAPItemGridView& IAPItemGridView::Build(engine::Transform* parent, int cellsPerRow, int rowIndex) {
  // The 20 is the row's spacing, counted once per cell: two cells of 320 give a width of 680.
  const float width = static_cast<float>(cellsPerRow) * (IapItem::kSize.x + 20);
  engine::GameObject& root =
      ShellUi::Rect("Row" + std::to_string(rowIndex), parent, {0, 0}, {width, IapItem::kSize.y});
  root.AddComponent<engine::LayoutElement>().setPreferredHeight(IapItem::kSize.y);
  auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
  row.setSpacing(20);
  row.setChildAlignment(engine::TextAnchor::MiddleCenter);
  auto& view = root.AddComponent<IAPItemGridView>();
  for (int i = 0; i < cellsPerRow; ++i)
    view.iapItemsCellView.push_back(
        IapItem::Build(&root.transform(), "IapItem" + std::to_string(i)).handle<IapItem>());
  return view;
}

void IAPItemGridView::SetData(const InAppUnit::List& products, int startIndex,
                              const BuyHandler& onBuy) {
  for (std::size_t i = 0; i < iapItemsCellView.size(); ++i) {
    IapItem* cell = iapItemsCellView[i].get();
    if (!cell) continue;
    const std::size_t index = static_cast<std::size_t>(startIndex) + i;
    // With 5 products and startIndex 4, cell 0 takes index 4, while cell 1 reaches index 5 and is
    // passed null.
    if (index >= products.size()) {
      cell->AssignMyValues(nullptr);
      continue;
    }
    cell->OnBuyButtonPressed = onBuy;
    cell->AssignMyValues(products[index]);
  }
}

void IAPItemGridView::LoadItemAnimation() {
  for (auto& ref : iapItemsCellView)
    if (IapItem* cell = ref.get()) cell->Animation();
}

}  // namespace IAP
