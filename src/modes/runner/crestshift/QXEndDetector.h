#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Quakestride {

// On the creature: the end line of a level without a boss; the level is won there and the
// completion panel follows 0.7 s later.
class QXEndDetector : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void EnableEndUi();
};

}  // namespace Quakestride
