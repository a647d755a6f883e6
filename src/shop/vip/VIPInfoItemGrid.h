#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class VIPInfoItem;

// A row of two VIP level cells, for a two-column layout of the VIP list.
class VIPInfoItemGrid : public engine::Behaviour {
 public:
  std::vector<engine::Handle<VIPInfoItem>> vipInfoItemCellViews;
  int startIndex = 0;

  // Cell i shows level startIndex * 2 + i; a cell past the last level is hidden.
  void AssignValue(int rowIndex, int levelCount);
};
