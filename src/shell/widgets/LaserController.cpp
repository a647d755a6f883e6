/*
 * Sizes two beam streams every frame and shortens them when a ray along the object's forward axis
 * hits something within reach. Update restores the full length before Hit overrides it, so the
 * beam grows back by itself once the obstacle is gone.
 */
#include "src/shell/widgets/LaserController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectTemplates.h"
#include "src/shell/widgets/ParticleBeam.h"

namespace {
// Returns null when the handle is unset; otherwise finds the beam component or adds one, so
// callers need no separate set-up.
ParticleBeam* BeamOf(const engine::Handle<engine::GameObject>& object) {
  if (!object) return nullptr;
  if (auto* beam = object->GetComponent<ParticleBeam>()) return beam;
  return &object->AddComponent<ParticleBeam>();
}
}  // namespace

void LaserController::Start() {
  // This scale is set once, so a later change of OvarAll_Size reaches the hit test and the effects
  // but not this object.
  if (trf_scaleController)
    trf_scaleController->transform().setLocalScale(engine::Vector3::one() * OvarAll_Size);
  ApplySize();
}

void LaserController::ApplySize() {
  for (const auto* stream : {&laser_add, &laser_alpha})
    if (ParticleBeam* beam = BeamOf(*stream)) beam->startSize = width;
  SetLengthScale(length / width / 10);
}

void LaserController::SetLengthScale(float lengthScale) {
  for (const auto* stream : {&laser_add, &laser_alpha})
    if (ParticleBeam* beam = BeamOf(*stream)) beam->lengthScale = lengthScale;
}

void LaserController::Update() {
  ApplySize();
  engine::Vector3 origin = transform().position();
  engine::Vector3 direction = transform().forward();
  if (planar) direction.z = 0;
  const auto hit = engine::Physics::Raycast(origin, direction);
  if (!hit) return;
  if (!planar) spdlog::info("{}", hit->distance);
  // With length 500 and size 1 the reach is 50 units; a hit at or beyond that leaves the full
  // beam.
  if (hit->distance < length / 10 * OvarAll_Size) Hit(hit->point, hit->distance);
}

void LaserController::Hit(const engine::Vector3& point, float distance) {
  // Agrees with ApplySize at the edge of the reach: distance 50, width 0.1 and size 1 give 500,
  // the same as 500 / 0.1 / 10, so the beam does not jump there.
  SetLengthScale(distance / width / OvarAll_Size);
  engine::GameObject* effect =
      engine::Process::Current().Get<engine::ObjectTemplates>().Instantiate(hit_effect);
  if (effect == nullptr) return;
  effect->transform().setPosition(planar ? engine::Vector3{point.x, point.y, 0} : point);
  effect->transform().setLocalScale(engine::Vector3::one() * OvarAll_Size);
}
