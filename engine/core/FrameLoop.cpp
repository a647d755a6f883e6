/*
 * Keeps engine callbacks grouped by phase and runs them between the scenes' own passes. AddSystem
 * and RemoveSystem edit one master list and then rebuild the phase lists that RunPhase walks. Step
 * fixes the order of one frame, and Advance repeats it to cover a span of time.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

namespace engine {

int FrameLoop::AddSystem(FramePhase phase, SystemFn fn) {
  int id = nextId_++;
  systems_.push_back(std::make_shared<const System>(System{id, phase, std::move(fn)}));
  RebuildPhases();
  return id;
}

void FrameLoop::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const auto& s) { return s->id == id; });
  RebuildPhases();
}

void FrameLoop::RebuildPhases() {
  for (std::size_t p = 0; p < kPhaseCount; ++p) {
    auto list = std::make_shared<SystemList>();
    // Keeps the master list's order, so systems of one phase run in the order they were added.
    for (const auto& s : systems_)
      if (static_cast<std::size_t>(s->phase) == p) list->push_back(s);
    phases_[p] = std::move(list);
  }
}

void FrameLoop::RunPhase(FramePhase phase) {
  // Held for the pass: a system may add or remove systems, which replaces the phase's list.
  const std::shared_ptr<const SystemList> list = phases_[static_cast<std::size_t>(phase)];
  if (!list) return;
  for (const auto& s : *list) s->fn();
}

void FrameLoop::Step(float unscaledDt) {
  Process& p = Process::Current();
  Clock& clock = p.clock();
  SceneManager& sm = p.scenes();
  clock.BeginFrame(unscaledDt);
  sm.TickAsync();
  RunPhase(FramePhase::Input);
  auto scenes = sm.loadedScenes();
  for (Scene* s : scenes) s->RunStarts();
  while (clock.TakeFixedStep()) {
    for (Scene* s : scenes) s->RunFixedUpdate();
    RunPhase(FramePhase::Physics);
  }
  // Run again so that behaviours which appeared during the fixed steps get their start before
  // Update.
  for (Scene* s : scenes) s->RunStarts();
  for (Scene* s : scenes) s->RunUpdate();
  for (Scene* s : scenes) s->RunRoutines();
  RunPhase(FramePhase::AfterUpdate);
  for (Scene* s : scenes) s->RunLateUpdate();
  RunPhase(FramePhase::Late);
  sm.EndOfFrame();
  RunPhase(FramePhase::Render);
}

void FrameLoop::Advance(float seconds, float step) {
  if (step <= 0) step = 1.0f / 60.0f;
  // Whole frames; a remainder smaller than a frame is taken as one last short frame.
  double left = seconds;
  // With 0.04 seconds and a step of 1/60 this runs two frames of about 0.0167 and one of about
  // 0.0067. The threshold keeps a rounding residue from becoming one more, nearly empty frame.
  while (left > 1e-7) {
    float dt = static_cast<float>(std::min<double>(step, left));
    Step(dt);
    left -= dt;
  }
}

}  // namespace engine
