#pragma once

#include "engine/core/Behaviour.h"

// A dissolve effect: the material float "Disolve" starts at 0.8 and each frame falls by 1.5 a
// second while an object tagged "Tornado" is inside its trigger, and rises by 1.5 a second
// otherwise (first brought back into range: above 1 it becomes 0.8, below -0.5 it becomes -0.5).
class Destroy : public engine::Behaviour {
 public:
  static constexpr float kStart = 0.8f;
  static constexpr float kRate = 1.5f;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  float value() const { return value_; }

 private:
  float value_ = kStart;
  int tornadoesInside_ = 0;
};
