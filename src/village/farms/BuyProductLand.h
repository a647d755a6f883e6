#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/village/market/HubHider.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class DBProductsLandInfo;
class ShopScroller;

// The land shop (panel 8): the lands of an element, those the user's level allows first (highest
// level first), then the rest by level. Its close button destroys it.
class BuyProductLand : public engine::Behaviour {
 public:
  using LandList = std::vector<std::shared_ptr<DBProductsLandInfo>>;

  engine::Handle<ShopScroller> myScroller;
  engine::Handle<engine::Button> crossButton;
  LandList selectedProductLandInfo;
  LandList tempList, availableProductLandInfo;

  static engine::GameObject& Build(engine::Transform* parent);

  void OnEnable() override;
  void Start() override;
  void SortProductLandsByUserLevel();
  void CrossCallback();

  int GetNumberOfCells() const { return static_cast<int>(selectedProductLandInfo.size()); }
  float GetCellViewSize() const;
  void FillCell(engine::GameObject& cell, int index);

 private:
  bool listed_ = false;
  HubHider cover_;
};
