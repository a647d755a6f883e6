#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

// The lights of a vehicle: with the emission colour c of the first light's material, fast mode
// flashes every light between 60 x c and 0 every lightDelayFastGlow s; slow mode ramps them from
// 60 x c down to 0 and back, one step every lightDelaySlowGlow s. With neither mode it does
// nothing.
class MaterialGlowVehicle : public engine::Behaviour {
 public:
  static constexpr int kPeak = 60;

  std::vector<engine::Handle<engine::GameObject>> lightObject;
  float lightDelayFastGlow = 0.15f;
  float lightDelaySlowGlow = 0.025f;
  bool fastGlow = false;
  bool slowGlow = true;

  void Start() override;

 private:
  engine::Routine Glow();
  void SetAll(float intensity);

  engine::Color base_;
};
