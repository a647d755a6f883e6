/*
 * Holds the settings of a grid: one cell size for its children, the gaps between cells and the
 * rule that decides the column count. The setters only store values, so a change takes effect at
 * the next Apply.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void setCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void setSpacing(Vector2 s) { spacing_ = s; }
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return count_; }
  // Kept at 1 or more because Columns divides by it for FixedRowCount.
  void setConstraintCount(int c) { count_ = c > 0 ? c : 1; }

  void Apply(const Rect& ownRect) override;
  Vector2 PreferredSize(const Rect& ownRect) override;

 private:
  int Columns(const Rect& ownRect, int childCount) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int count_ = 2;
};

}  // namespace engine
