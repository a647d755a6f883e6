/*
 * Moves an object along a path by distance. A physics step asks the bound runState for the road
 * and the running flag, updates the speed, adds to distanceTravelled and places the transform
 * there. The state is fetched anew each time, so no road pointer is kept between steps.
 */
#include "src/modes/runner/shared/PathFollower.h"

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/scene/PathCreator.h"
#include "engine/time/Clock.h"

namespace Quakestride {

RunState PathFollower::CurrentState() const {
  if (runState) return runState();
  return {};
}

void PathFollower::Start() {
  const RunState state = CurrentState();
  if (!state.path) return;
  // The listener holds the follower weakly: a follower gone before its road is skipped.
  state.path->AddPathUpdated([h = handle<PathFollower>()] {
    if (h) h->OnPathChanged();
  });
  Place(state.path->path());
}

void PathFollower::FixedUpdate() {
  Advance(engine::Process::Current().clock().fixedDeltaTime());
}

void PathFollower::Advance(float step) {
  const RunState state = CurrentState();
  if (speed <= 0) speed = 0;
  // A stopped run loses its speed at once, so the next one climbs from 0 again: at 0.1 per second,
  // a step of 0.02 s adds 0.002.
  if (!state.running)
    speed = 0;
  else if (speed <= MaxSpeed)
    speed += IncreazseMultiplier * step;
  if (!state.path) return;
  distanceTravelled += speed * step;
  Place(state.path->path());
}

void PathFollower::Place(const engine::VertexPath& path) {
  transform().setPosition(path.GetPointAtDistance(distanceTravelled, endOfPathInstruction));
  transform().setRotation(path.GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

void PathFollower::PlaceNow() {
  const RunState state = CurrentState();
  if (state.path) Place(state.path->path());
}

void PathFollower::OnPathChanged() {
  const RunState state = CurrentState();
  if (!state.path) return;
  // On a changed path the old distance may mean another spot, so it is measured again from where
  // the object stands; the next Place then carries on from there.
  distanceTravelled = state.path->path().GetClosestDistanceAlongPath(transform().position());
}

}  // namespace Quakestride
