/*
 * Lays out one row of book cells and fills it from a slice of the creature list. Build makes the
 * cells once and keeps handles to them; SetData can then be called repeatedly to show another
 * slice in the same cells.
 */
#include "src/village/book/BookItemGridView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/book/BookItem.h"

BookItemGridView& BookItemGridView::Build(engine::Transform* parent, int cells) {
  const float width = static_cast<float>(cells) * BookItem::kWidth;
  engine::GameObject& row = ShellUi::Rect("Row", parent, {0, 0}, {width, BookItem::kHeight});
  row.AddComponent<engine::LayoutElement>().setPreferredHeight(BookItem::kHeight);
  auto& view = row.AddComponent<BookItemGridView>();
  for (int i = 0; i < cells; ++i) {
    // Centres the cells on the row: with 3 cells of 320 the positions are -320, 0 and 320.
    const float x = (static_cast<float>(i) - static_cast<float>(cells - 1) / 2) * BookItem::kWidth;
    BookItem& item = BookItem::Build(&row.transform(), "Cell" + std::to_string(i), x);
    view.bookItemCellViews.push_back(item.handle<BookItem>());
  }
  return view;
}

void BookItemGridView::SetData(const std::vector<std::shared_ptr<ProductData>>& data,
                               int startingIndex) {
  for (std::size_t i = 0; i < bookItemCellViews.size(); ++i) {
    BookItem* cell = bookItemCellViews[i].get();
    if (!cell) continue;
    const std::size_t dataIndex = static_cast<std::size_t>(startingIndex) + i;
    // The sign is tested on the original int, since the unsigned sum wraps: a start of -1 would
    // make cell 1 show creature 0. With 7 creatures and a start of 6, cell 0 shows the last one
    // and the others are hidden.
    if (startingIndex >= 0 && dataIndex < data.size()) {
      cell->index = static_cast<int>(dataIndex);
      cell->AssignMyValues(data[dataIndex]);
    } else {
      cell->index = 0;
      cell->AssignMyValues(nullptr);
    }
  }
}
