#pragma once

#include "engine/core/Behaviour.h"

namespace Roadrush {

// Removes its object (or, with `deactivate`, switches it off) `removeAfterTime` seconds after it
// starts: the chase's hit and explosion effects clear themselves.
class Deactivator : public engine::Behaviour {
 public:
  float removeAfterTime = 1;
  bool deactivate = false;

  void Start() override;

 private:
  engine::Routine Later();
};

}  // namespace Roadrush
