#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// On each slot marker of the showcase: a press released over the marker, not over a UI element and
// held at most 0.3 s, opens the slot named by the marker ("1s".."6s" give slots 0..5).
class SpriteClickChecker : public engine::Behaviour {
 public:
  static constexpr float kMaxPressSeconds = 0.3f;

  // The slot of a marker name; -1 for any other name.
  static int SlotOfName(const std::string& name);
  // A release over this marker; true when it opened the slot.
  bool OnReleased(bool pointerOverUi, float pressSeconds);
};
