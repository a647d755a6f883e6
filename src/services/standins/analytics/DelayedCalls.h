#pragma once

#include <functional>
#include <memory>

namespace Tovrik {

// Calls run on the engine's main thread after a delay of engine time (unscaled), as an outside
// service's callbacks arrive. One queue per run; it is pumped by the run's frame loop after the
// behaviours' updates, so a call posted with delay 0 runs later in the same frame at the soonest.
class DelayedCalls {
 public:
  DelayedCalls();
  ~DelayedCalls();
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  static DelayedCalls& Current();

  void Post(double delaySeconds, std::function<void()> call);
  // Runs every call that is due now (also called by the frame loop).
  void RunDue();
  bool empty() const;

 private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
};

}  // namespace Tovrik
