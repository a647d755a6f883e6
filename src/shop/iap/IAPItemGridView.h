#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace engine {
class Transform;
}

namespace IAP {

class IapItem;

// One row of a shop list: a few product cells side by side.
class IAPItemGridView : public engine::Behaviour {
 public:
  using BuyHandler = std::function<void(const std::string& identifier)>;

  static IAPItemGridView& Build(engine::Transform* parent, int cellsPerRow, int rowIndex);

  std::vector<engine::Handle<IapItem>> iapItemsCellView;

  // Fills cell i with product startIndex + i and subscribes `onBuy` to it; a cell past the last
  // product is destroyed (a short last row loses its spare cells).
  void SetData(const InAppUnit::List& products, int startIndex, const BuyHandler& onBuy);
  // Plays every cell's pop-in.
  void LoadItemAnimation();
};

}  // namespace IAP
