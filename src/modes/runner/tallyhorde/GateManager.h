#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// The value of one gate of a pair on the crowd runner's road: a multiplying gate reads "X3", an
// adding gate the number it adds, which is always even (an odd number is raised by one).
class GateManager : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> GateNo;
  int randomNumber = 2;
  bool multiply = false;

  void Start() override;
};
