#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

// The amount text of one reward, held for the box that shows it.
struct RewardValue {
  engine::Handle<engine::Text> txtValue;
};
