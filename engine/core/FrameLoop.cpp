#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

namespace engine {

int FrameLoop::AddSystem(FramePhase phase, SystemFn fn) {
  int id = nextId_++;
  systems_.push_back({id, phase, std::move(fn)});
  return id;
}

void FrameLoop::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void FrameLoop::RunPhase(FramePhase phase) {
  // Copy: a system may add or remove systems.
  auto list = systems_;
  for (auto& s : list)
    if (s.phase == phase) s.fn();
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
  while (left > 1e-7) {
    float dt = static_cast<float>(std::min<double>(step, left));
    Step(dt);
    left -= dt;
  }
}

}  // namespace engine
