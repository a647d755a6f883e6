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
class DBFarmInfo;
class ShopScroller;

// The farm shop (panel 9): every farm of type 0 in catalogue order, bought with a tap on its row.
// Its close button destroys it, so each opening lists afresh.
class BuyFarm : public engine::Behaviour {
 public:
  engine::Handle<ShopScroller> myScroller;
  engine::Handle<engine::Button> crossButton;
  std::vector<std::shared_ptr<DBFarmInfo>> selectedFarmInfo;

  static engine::GameObject& Build(engine::Transform* parent);

  void OnEnable() override;
  void Start() override;
  void CrossCallback();

  int GetNumberOfCells() const { return static_cast<int>(selectedFarmInfo.size()); }
  float GetCellViewSize() const;
  void FillCell(engine::GameObject& cell, int index);

 private:
  bool listed_ = false;
  HubHider cover_;
};
