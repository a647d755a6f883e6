#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quakestride {

class QXGates;

// A pair of form gates side by side; the creature can take only one of them.
class QXMainGate : public engine::Behaviour {
 public:
  engine::Handle<QXGates> Gate1, Gate2;
};

}  // namespace Quakestride
