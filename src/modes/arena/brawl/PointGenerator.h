#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Tidebrawl {

// The bots' wander targets: a point inside the unit circle times a radius drawn from
// [MinRadius, MaxRadius], as (x, y, 0).
class PointGenerator : public engine::Behaviour {
 public:
  static PointGenerator* Instance();

  float MinRadius = -150.0f;
  float MaxRadius = 150.0f;

  engine::Vector3 GetRandomPoint() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tidebrawl
