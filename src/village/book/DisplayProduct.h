#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// Holds a creature model on show; it has no behaviour of its own.
class DisplayProduct : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> animProduct;
};
