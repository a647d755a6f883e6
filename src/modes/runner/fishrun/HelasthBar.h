#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace Quakestride {

// A health bar of the finale: full at 100, its fill following Current / Maximum.
class HelasthBar : public engine::Behaviour {
 public:
  int Maximum = 100;
  float Current = 100;
  engine::Handle<engine::Image> FillBar;

  void Start() override;
  void Update() override;
};

}  // namespace Quakestride
