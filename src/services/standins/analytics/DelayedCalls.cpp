/*
 * Keeps callbacks with a due time and runs them from the frame loop after Update, on the unscaled
 * clock. Post adds an entry; RunDue takes out everything due and calls it in order of time.
 */
#include "src/services/standins/analytics/DelayedCalls.h"

#include <algorithm>
#include <vector>

#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"

namespace Tovrik {

struct DelayedCalls::Queue {
  struct Entry {
    double due;
    long order;
    std::function<void()> call;
  };
  std::vector<Entry> entries;
  long nextOrder = 0;

  void RunDue(double now) {
    // Calls posted while running wait for the next pump, so a chain cannot spin in one frame.
    std::vector<Entry> due;
    // Entries not yet due move to the front and stay; one due exactly now counts as due.
    auto split = std::stable_partition(entries.begin(), entries.end(),
                                       [now](const Entry& e) { return e.due > now; });
    std::move(split, entries.end(), std::back_inserter(due));
    // Removed before any call runs, so a callback may Post without disturbing the loop below.
    entries.erase(split, entries.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
      // Equal times fall back to posting order.
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& entry : due) entry.call();
  }
};

DelayedCalls::DelayedCalls() : queue_(std::make_shared<Queue>()) {
  // The loop's system holds the queue weakly, so it does nothing once this object has released it.
  std::weak_ptr<Queue> weak = queue_;
  engine::Process::Current().loop().AddSystem(engine::FramePhase::AfterUpdate, [weak] {
    if (auto queue = weak.lock()) queue->RunDue(engine::Process::Current().clock().unscaledTime());
  });
}

DelayedCalls::~DelayedCalls() = default;

DelayedCalls& DelayedCalls::Current() {
  return core::ProcessSingleton<DelayedCalls>::Get();
}

void DelayedCalls::Post(double delaySeconds, std::function<void()> call) {
  const double now = engine::Process::Current().clock().unscaledTime();
  queue_->entries.push_back(
      {now + std::max(0.0, delaySeconds), queue_->nextOrder++, std::move(call)});
}

void DelayedCalls::RunDue() {
  queue_->RunDue(engine::Process::Current().clock().unscaledTime());
}

bool DelayedCalls::empty() const {
  return queue_->entries.empty();
}

}  // namespace Tovrik
