#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// The level's progress bar: how far the creature is from the finish line.
class QXLevelProgressInGame : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  float GetDistance() const;

 private:
  float _fullDis = 0;
};

}  // namespace Quakestride
