#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// One comparison row of the evolve screen: a value now and after the evolve.
struct StatsText {
  std::string Name;
  engine::Handle<engine::Text> txtCurrentValue, txtNextValue;
};
