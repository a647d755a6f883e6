#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace CommonScripts {

// A tutorial pointer: from start its UI rect's anchored y moves to -70 over 1 s, again and again.
class Tutorial : public engine::Behaviour {
 public:
  float speed = 5;   // kept for the scene data
  float height = 1;  // kept for the scene data
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Vector2 pos;

  void Start() override;
};

}  // namespace CommonScripts
