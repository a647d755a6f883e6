#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class BookItem;
class ProductData;

// One row of the book: a fixed number of cells, filled from a run of the owned creatures.
class BookItemGridView : public engine::Behaviour {
 public:
  std::vector<engine::Handle<BookItem>> bookItemCellViews;

  // The row template: `cells` cells side by side, the row named "Row<n>" by the caller.
  static BookItemGridView& Build(engine::Transform* parent, int cells);

  // Cell i shows creature startingIndex + i of data when there is one (and takes that index);
  // otherwise it is hidden with index 0.
  void SetData(const std::vector<std::shared_ptr<ProductData>>& data, int startingIndex);
};
