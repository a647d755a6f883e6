#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// At start renames its children in order to WpName-0, WpName-1 ...
class WayPointsRenamer : public engine::Behaviour {
 public:
  std::string WpName = "WayPointNameHere";
  void Start() override;
};
