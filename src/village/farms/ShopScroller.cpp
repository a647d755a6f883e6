/*
 * Scrolls through a long list with a small set of reused cells. Build makes the masked view and
 * its content, SetDataSource supplies the callbacks, and ReloadData sizes the content and creates
 * the cells. After that LateUpdate compares the first visible row with the last one laid out and
 * calls Layout when it changed. cells_ and rows_ run in parallel: rows_[k] is the row that
 * cells_[k] shows, or -1.
 */
#include "src/village/farms/ShopScroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/shell/format/ShellUi.h"

ShopScroller& ShopScroller::Build(engine::Transform* parent, engine::Vector2 position,
                                  engine::Vector2 size, Axis axis) {
  engine::GameObject& view = ShellUi::Rect("myScroller", parent, position, size);
  ShellUi::AddImage(view, engine::Color::FromRGBA8(10, 34, 64));
  view.AddComponent<engine::RectMask2D>();
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  engine::GameObject& content = ShellUi::Rect("Content", &view.transform(), {0, 0}, {0, 0});
  auto& rect = engine::RectTransform::Of(content);
  const bool vertical = axis == Axis::Vertical;
  // The content starts at the view's top (vertical) or left edge (horizontal) and spans it across.
  if (vertical) {
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
  } else {
    rect.setAnchors({0, 0}, {0, 1});
    rect.setPivot({0, 0.5f});
  }
  // Scrolling is allowed along the chosen axis only; the content's anchors stretch it across the
  // other one.
  scroll.setContent(&rect);
  scroll.setHorizontal(!vertical);
  scroll.setVertical(vertical);
  auto& scroller = view.AddComponent<ShopScroller>();
  scroller.content_ = rect.handle<engine::RectTransform>();
  scroller.axis_ = axis;
  scroller.viewLength_ = vertical ? size.y : size.x;
  return scroller;
}

void ShopScroller::ReloadData() {
  auto* rect = content_.get();
  if (!rect || !source_.GetNumberOfCells || !source_.GetCellViewSize) return;
  // The count is kept until the next ReloadData, so a list that grows or shrinks needs another
  // call. A negative answer counts as 0.
  count_ = std::max(source_.GetNumberOfCells(), 0);
  const float cell = source_.GetCellViewSize();
  const float length = cell * static_cast<float>(count_);
  rect->setSizeDelta(axis_ == Axis::Vertical ? engine::Vector2{0, length}
                                             : engine::Vector2{length, 0});
  rect->setAnchoredPosition({0, 0});
  // One cell more than fills the view, because a partly scrolled view can show a piece of a row at
  // both ends. A 1640 view with 260 cells gives 7 + 1 = 8, or 5 when there are only 5 rows.
  const int wanted =
      cell > 0 ? std::min(count_, static_cast<int>(std::ceil(viewLength_ / cell)) + 1) : 0;
  // Cells are added but not removed on a reload; Layout hides those beyond a shorter list.
  while (static_cast<int>(cells_.size()) < wanted && source_.MakeCell) {
    engine::GameObject& made = source_.MakeCell(&rect->gameObject().transform());
    made.setName(made.name() + std::to_string(cells_.size()));  // "FarmItem0", "FarmItem1" ...
    cells_.push_back(made.handle());
    rows_.push_back(-1);
  }
  // Forces a refill, since the data behind an unchanged row number may be new.
  Layout(true);
}

void ShopScroller::LateUpdate() {
  if (FirstRow() != firstShown_) Layout(false);
}

int ShopScroller::FirstRow() const {
  const auto* rect = content_.get();
  const float cell = source_.GetCellViewSize ? source_.GetCellViewSize() : 0;
  if (!rect || cell <= 0) return 0;
  // The last start row that still gives each cell a row: 20 rows and 8 cells give 12, so rows 12
  // to 19 fill the end.
  const int maxFirst = std::max(count_ - static_cast<int>(cells_.size()), 0);
  // The content moves up (vertical) or to the left (horizontal) as the list scrolls on.
  const float scrolled =
      axis_ == Axis::Vertical ? rect->anchoredPosition().y : -rect->anchoredPosition().x;
  // An offset of 600 with 260 cells is row 2. The clamp covers an overscroll past either end.
  return std::clamp(static_cast<int>(scrolled / cell), 0, maxFirst);
}

void ShopScroller::Layout(bool refillAll) {
  const float cell = source_.GetCellViewSize ? source_.GetCellViewSize() : 0;
  firstShown_ = FirstRow();
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    engine::GameObject* object = cells_[k].get();
    if (!object) continue;
    // Each cell keeps its place in a ring, so a scroll of one row moves one cell.
    const int slot = static_cast<int>(k);
    const int n = static_cast<int>(cells_.size());
    // Gives the slot the one row in the window that matches it modulo n. C++ keeps the sign in %,
    // hence the added n. With 8 cells and first row 3, slot 3 shows row 3 and slot 0 row 8; at
    // first row 4 only slot 3 changes, to row 11.
    const int row = firstShown_ + ((slot - firstShown_) % n + n) % n;
    if (row >= count_) {
      object->SetActive(false);
      // Forgetting the row makes the cell refill when it comes back into use.
      rows_[k] = -1;
      continue;
    }
    object->SetActive(true);
    auto& place = engine::RectTransform::Of(*object);
    // The middle of the row's strip: with 260 cells, row 0 lies at 130 and row 2 at 650.
    const float along = cell * (static_cast<float>(row) + 0.5f);
    if (axis_ == Axis::Vertical) {
      place.setAnchors({0.5f, 1}, {0.5f, 1});
      place.setAnchoredPosition({0, -along});
    } else {
      place.setAnchors({0, 0.5f}, {0, 0.5f});
      place.setAnchoredPosition({along, 0});
    }
    // A cell that keeps its row is left alone, so a plain scroll refills only the cells that
    // moved.
    if (refillAll || rows_[k] != row) {
      rows_[k] = row;
      if (source_.FillCell) source_.FillCell(*object, row);
    }
  }
}

int ShopScroller::RowOf(const engine::GameObject& cell) const {
  for (std::size_t k = 0; k < cells_.size(); ++k)
    if (cells_[k].get() == &cell) return rows_[k];
  // Reached for an object that is not one of this list's cells; a hidden cell gives -1 through
  // rows_.
  return -1;
}
