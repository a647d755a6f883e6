#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class AppDelegate;
class BookItemGridView;

// The book (panel 4): every owned creature, `numberOfCellsPerRow` to a row, in a scrolling list.
// While it is open the arena start panel steps aside; its close button destroys it and brings the
// start panel back.
class BookProduct : public engine::Behaviour {
 public:
  static constexpr int kCellsPerRow = 3;

  engine::Handle<engine::GameObject> myScroller;
  engine::Handle<engine::RectTransform> content;  // the list's rows
  engine::Handle<engine::Button> crossButton;
  int numberOfCellsPerRow = kCellsPerRow;
  AppDelegate* appDelegate = nullptr;

  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;
  void CrossCallback();
  // Rows for the owned creatures: their number divided by the cells of a row, rounded up.
  int GetNumberOfCells() const;
  static int RowsFor(int owned, int perRow);
  float GetCellViewSize(int dataIndex) const;
  // Row dataIndex, filled from owned creature dataIndex * numberOfCellsPerRow on.
  BookItemGridView& GetCellView(int dataIndex);
  void ReloadData();

 private:
  std::vector<engine::Handle<BookItemGridView>> rows_;
  bool closing_ = false;
};
