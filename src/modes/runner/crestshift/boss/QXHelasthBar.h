#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace Quakestride {

// A health bar of the "QXBoss" duel: full from the start (also for a tap in the very frame the
// fight panel shows), its fill following what is left.
class QXHelasthBar : public engine::Behaviour {
 public:
  int Maximum = 100;
  float Current = 100;
  engine::Handle<engine::Image> FillBar;

  void Update() override;
};

}  // namespace Quakestride
