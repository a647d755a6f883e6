/*
 * Moves an object along its spline each update and stops it at the end.
 */
#include "engine/scene/SplineFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Clock.h"

namespace engine {

void SplineFollower::Place() {
  if (!spline) return;
  transform().setPosition(spline->PointAt(distance));
  transform().setRotation(Quaternion::LookRotation(spline->DirectionAt(distance)));
}

void SplineFollower::Update() {
  if (!follow || !spline) return;
  const float end = spline->length();
  distance += followSpeed * Process::Current().clock().deltaTime();
  const bool reached = distance >= end;
  if (reached) distance = end;
  Place();
  if (!reached) return;
  // Cleared before the listeners run, so one of them can set follow again; they are called from a
  // copy, so they may also change onEndReached.
  follow = false;
  const auto listeners = onEndReached;
  for (const auto& fn : listeners) fn();
}

}  // namespace engine
