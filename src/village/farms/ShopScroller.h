#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The village's recycling list view ("myScroller"): a scroll view along one axis (top to bottom,
// or left to right) that holds only the cells it can show (and one more) and refills a cell with
// the row it moves to as the list scrolls.
class ShopScroller : public engine::Behaviour {
 public:
  enum class Axis { Vertical, Horizontal };

  // What a list answers: the number of rows, the size of a cell along the axis, a new cell and
  // filling a cell with row i.
  struct DataSource {
    std::function<int()> GetNumberOfCells;
    std::function<float()> GetCellViewSize;
    std::function<engine::GameObject&(engine::Transform* parent)> MakeCell;
    std::function<void(engine::GameObject& cell, int index)> FillCell;
  };

  static ShopScroller& Build(engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, Axis axis = Axis::Vertical);

  void SetDataSource(DataSource source) { source_ = std::move(source); }
  // Sizes the content for every row and fills the cells shown from the start of the list.
  void ReloadData();
  Axis axis() const { return axis_; }
  void LateUpdate() override;

  engine::RectTransform* content() const { return content_.get(); }
  // The cells made so far, in the order they were made.
  const std::vector<engine::Handle<engine::GameObject>>& cells() const { return cells_; }
  // The row the cell shows; -1 when it shows none.
  int RowOf(const engine::GameObject& cell) const;

 private:
  void Layout(bool refillAll);
  int FirstRow() const;

  DataSource source_;
  engine::Handle<engine::RectTransform> content_;
  Axis axis_ = Axis::Vertical;
  float viewLength_ = 0;  // the view's size along the axis
  std::vector<engine::Handle<engine::GameObject>> cells_;
  std::vector<int> rows_;
  int count_ = 0;
  int firstShown_ = -1;
};
