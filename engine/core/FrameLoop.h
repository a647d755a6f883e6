#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Where an engine system hooks into the frame.
enum class FramePhase {
  Input,        // before anything else: input events of this frame
  Physics,      // each fixed step, after the behaviours' FixedUpdate
  AfterUpdate,  // after Update and routines (tweens)
  Late,         // after LateUpdate (cameras, UI layout)
  Render,       // last: drawing
};

// One frame of the game: input, fixed steps with physics, starts, Update, routines, tweens,
// LateUpdate, end of frame (destroys and scene loads), render.
class FrameLoop {
 public:
  using SystemFn = std::function<void()>;
  int AddSystem(FramePhase phase, SystemFn fn);
  void RemoveSystem(int id);

  // Runs one frame of unscaledDt seconds on the current process.
  void Step(float unscaledDt);
  // Runs frames of `step` seconds until `seconds` of unscaled time have passed.
  void Advance(float seconds, float step = 1.0f / 60.0f);

 private:
  void RunPhase(FramePhase phase);
  void RebuildPhases();
  struct System {
    int id;
    FramePhase phase;
    SystemFn fn;
  };
  using SystemList = std::vector<std::shared_ptr<const System>>;
  static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Render) + 1;
  SystemList systems_;
  // The systems of each phase, rebuilt (never changed in place) when a system is added or removed,
  // so that a phase runs the list it started with while its systems add or remove others.
  std::array<std::shared_ptr<const SystemList>, kPhaseCount> phases_;
  int nextId_ = 1;
};

}  // namespace engine
