/*
 * Turns a column count into a cell position for each child, filling rows from the top left. Apply
 * and PreferredSize both go through LayoutChildren and Columns, so for the same rect and children
 * they agree on the shape of the grid. The sizes that LayoutChildren reports are ignored here,
 * since each child gets cellSize_.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::Columns(const Rect& ownRect, int n) const {
  n = std::max(n, 1);
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return count_;
    case Constraint::FixedRowCount:
      return std::max(1, (n + count_ - 1) / count_);
    case Constraint::Flexible:
      break;
  }
  float inner = ownRect.width - padding_.left - padding_.right;
  float step = cellSize_.x + spacing_.x;
  // n columns need n cells but n - 1 gaps, so one spacing is added before dividing: 320 wide with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps float rounding from
  // losing a column.
  int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing_.x) / step + 1e-4f)) : n;
  return std::clamp(fit, 1, n);
}

void GridLayoutGroup::Apply(const Rect& ownRect) {
  auto children = LayoutChildren(ownRect);
  if (children.empty()) return;
  int n = static_cast<int>(children.size());
  int cols = Columns(ownRect, n);
  int rows = (n + cols - 1) / cols;
  // A fixed column count can exceed the children; only the filled columns are aligned.
  int usedCols = std::min(cols, n);
  Vector2 block{usedCols * cellSize_.x + (usedCols - 1) * spacing_.x,
                rows * cellSize_.y + (rows - 1) * spacing_.y};
  Vector2 inner{ownRect.width - padding_.left - padding_.right,
                ownRect.height - padding_.top - padding_.bottom};
  Vector2 start{padding_.left + (inner.x - block.x) * AnchorX(alignment_),
                padding_.top + (inner.y - block.y) * (1 - AnchorY(alignment_))};
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    Vector2 offset{start.x + col * (cellSize_.x + spacing_.x),
                   start.y + row * (cellSize_.y + spacing_.y)};
    Place(*children[static_cast<size_t>(i)].rect, ownRect, offset, cellSize_);
  }
}

Vector2 GridLayoutGroup::PreferredSize(const Rect& ownRect) {
  int n = static_cast<int>(LayoutChildren(ownRect).size());
  if (n == 0) return {padding_.left + padding_.right, padding_.top + padding_.bottom};
  int cols = std::min(Columns(ownRect, n), n);
  int rows = (n + cols - 1) / cols;
  return {padding_.left + padding_.right + cols * cellSize_.x + (cols - 1) * spacing_.x,
          padding_.top + padding_.bottom + rows * cellSize_.y + (rows - 1) * spacing_.y};
}

}  // namespace engine
