#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

// A laser beam along its object's forward axis: both beam streams (laser_add, laser_alpha) are
// sized from length, width and OvarAll_Size; a hit closer than the beam's reach cuts the beams at
// the hit and puts a hit effect there (one a frame while hitting). With `planar` the ray is cast
// in the x-y plane and the effect stands at z 0.
class LaserController : public engine::Behaviour {
 public:
  float length = 500;
  float width = 0.1f;
  float OvarAll_Size = 1;
  std::string hit_effect;  // object template of the hit effect
  engine::Handle<engine::GameObject> laser_add;
  engine::Handle<engine::GameObject> laser_alpha;
  engine::Handle<engine::GameObject> trf_scaleController;

  void Start() override;
  void Update() override;

 protected:
  // Whether hits are searched in the x-y plane (the 2D laser) and the hit distance is not logged.
  bool planar = false;

 private:
  void ApplySize();
  void SetLengthScale(float lengthScale);
  void Hit(const engine::Vector3& point, float distance);
};
