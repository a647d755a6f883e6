/*
 * Drives a dissolve value from trigger contacts. The enter and exit callbacks keep a count of
 * overlapping tornadoes, and each frame's update picks its direction from that count.
 */
#include "src/shell/widgets/Destroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "src/shell/widgets/MaterialBlock.h"

void Destroy::Awake() {
  MaterialBlock::On(gameObject()).floats["Disolve"] = value_;
}

void Destroy::Update() {
  // Limits are applied before the step, so the value written may pass one by a single step.
  // Passing 1 restarts at 0.8 and does not hold at 1.
  if (value_ > 1) value_ = kStart;
  if (value_ < -0.5f) value_ = -0.5f;
  const float step = kRate * engine::Process::Current().clock().deltaTime();
  value_ += tornadoesInside_ > 0 ? -step : step;
  MaterialBlock::On(gameObject()).floats["Disolve"] = value_;
}

void Destroy::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Tornado")) ++tornadoesInside_;
}

void Destroy::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Tornado") && tornadoesInside_ > 0) --tornadoesInside_;
}
