#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Tidebrawl {

// The arena water's colour switcher: gives every mesh under its object one of its looks and
// remembers the choice in the preference "ColorIndex".
class RandomWaterColor : public engine::Behaviour {
 public:
  static constexpr const char* kColorIndexKey = "ColorIndex";

  std::vector<engine::Color> mats;
  int colorIndex = 0;

  // Applies mats[i]; an index outside the list changes nothing (with a log line).
  void SetWaterColor(int i);
};

}  // namespace Tidebrawl
