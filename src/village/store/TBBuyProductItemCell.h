#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}
class DBProductInfo;
class TBBuyProductItemCellItem;

// One page of the random buy: up to 9 creature tiles in a 3 by 3 grid. Each tile operation exists
// by creature (the tile showing it acts) and for every tile in use.
class TBBuyProductItemCell : public engine::Behaviour {
 public:
  static constexpr int kTiles = 9;
  static constexpr float kWidth = 960;
  static constexpr float kHeight = 840;

  int numberOfProduct = 0;
  std::vector<engine::Handle<TBBuyProductItemCellItem>> tbBuyProductItemCellItem;

  // A page named "Page<index>" under parent, its left edge at x.
  static TBBuyProductItemCell& Build(engine::Transform* parent, int index, float x);

  // Fills the page with entries index * perPage ...; the tiles left over are switched off.
  void AssignValue(const std::vector<std::shared_ptr<DBProductInfo>>& allProductInfo, int index,
                   int numberOfProductInCell);

  void SetProductSelected(const DBProductInfo& info);
  void SetAllProductSelected();
  void SetProductUnSelected(const DBProductInfo& info);
  void SetAllProductUnSelected();
  void SetProductGlow(const DBProductInfo& info);
  void SetProductGlow();
  void SetProductUnGlow(const DBProductInfo& info);
  void SetProductUnGlow();
  void SetBuyProduct(const DBProductInfo& info);

 private:
  template <class F>
  void ForTiles(F f);
};
