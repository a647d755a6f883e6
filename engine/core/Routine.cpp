/*
 * Runs coroutines that wait on frames, clocks or predicates, and lets one routine await another.
 * Each root shares a leaf slot with the routines nested in it, naming the innermost one, which is
 * the one to resume. Start runs a routine up to its first wait, and Tick later resumes those whose
 * wait is over. Stopping during a tick just marks a root, and its release follows once no routine
 * is running. KeepDue then works out the earliest time at which a tick has something to do.
 */
#include "engine/core/Routine.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/time/Clock.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(handle_type h) noexcept {
  auto& p = h.promise();
  p.finished = true;
  if (p.parent) {
    // Control returns to the awaiting routine in the same tick, so it becomes the leaf again and
    // its old wait is cleared.
    if (p.leaf) *p.leaf = p.parent;
    p.parent.promise().wait = {};
    return p.parent;
  }
  return std::noop_coroutine();
}

// The error ends this routine alone: it is logged here and not passed on, so an awaiting parent
// continues as after a normal finish.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    spdlog::error("routine stopped by an error: {}", e.what());
  } catch (...) {
    spdlog::error("routine stopped by an unknown error");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(handle_type awaiting) noexcept {
  auto& child = handle_.promise();
  child.parent = awaiting;
  child.leaf = awaiting.promise().leaf;
  // When A awaits B the slot changes from A to B, and ticks then check B's wait. Returning B's
  // handle runs it at once, without waiting for a tick.
  if (child.leaf) *child.leaf = handle_;
  return handle_;
}

namespace {
double Now(bool realtime) {
  if (!Process::Running()) return 0;
  auto& c = Process::Current().clock();
  return realtime ? c.unscaledTime() : c.time();
}
}  // namespace

double RoutineRunner::GameTime() {
  return Now(false);
}

bool Routine::Wait::Ready() const {
  switch (kind) {
    case Kind::kNextFrame:
      // Being asked at all means a later tick has come, so there is nothing more to test.
      return true;
    case Kind::kGameTime:
      return Now(false) >= deadline;
    case Kind::kRealTime:
      return Now(true) >= deadline;
    case Kind::kUntil:
      // An empty predicate counts as fulfilled.
      return !ready || ready();
  }
  return true;
}

namespace {
// Over once the clock is within a microsecond of the end, against rounding in the clock's sums.
WaitFor Deadline(Routine::Wait::Kind kind, bool realtime, float seconds) {
  // The end is fixed when the wait is made: at clock time 10, half a second gives a deadline of
  // 10.499999.
  const double end = Now(realtime) + seconds;
  return WaitFor{Routine::Wait{kind, end - 1e-6, {}}};
}
}  // namespace

WaitFor WaitForSeconds(float seconds) {
  return Deadline(Routine::Wait::Kind::kGameTime, false, seconds);
}

WaitFor WaitForSecondsRealtime(float seconds) {
  return Deadline(Routine::Wait::Kind::kRealTime, true, seconds);
}

WaitFor NextFrame() {
  return WaitFor{};
}

WaitFor WaitUntil(std::function<bool()> predicate) {
  return WaitFor{Routine::Wait{Routine::Wait::Kind::kUntil, 0, std::move(predicate)}};
}

WaitFor WaitWhile(std::function<bool()> predicate) {
  return WaitUntil([p = std::move(predicate)] { return !p(); });
}

double RoutineRunner::DueOf(const Root& root) {
  const Routine::handle_type leaf = *root.leaf;
  if (root.id < 0 || !leaf || leaf.done())
    return std::numeric_limits<double>::infinity();  // never resumed
  const Routine::Wait& wait = leaf.promise().wait;
  // A game-time deadline can be known ahead. The other kinds have to be asked on every tick, so
  // they count as due already.
  return wait.kind == Routine::Wait::Kind::kGameTime ? wait.deadline
                                                     : -std::numeric_limits<double>::infinity();
}

void RoutineRunner::KeepDue() {
  if (roots_.empty()) {
    due_ = -std::numeric_limits<double>::infinity();  // to be taken off the scene's list
    return;
  }
  due_ = std::numeric_limits<double>::infinity();
  // Deadlines of 12.5 and 11 give 11; one more root waiting on a predicate brings it down to minus
  // infinity.
  for (const Root& r : roots_) due_ = std::min(due_, DueOf(r));
}

void RoutineRunner::Advance(Root& root) {
  // The handle is copied out because the resumed code may start routines and make roots_ move its
  // elements; root is not touched after the resume.
  Routine::handle_type leaf = *root.leaf;
  if (!leaf || leaf.done()) return;
  leaf.promise().wait = {};
  leaf.resume();
}

RoutineRunner::Id RoutineRunner::Start(Routine routine) {
  if (!routine.valid()) return 0;
  // The leaf slot has its own heap allocation because promises keep its address while the Root is
  // moved into roots_.
  Root root{next_++, std::move(routine), std::make_unique<Routine::handle_type>()};
  *root.leaf = root.routine.handle_;
  root.routine.handle_.promise().leaf = root.leaf.get();
  // Start may be called from inside a routine. The flag makes stops during this first run mark
  // roots instead of erasing them, and the outermost call does the cleaning up.
  bool outer = !ticking_;
  ticking_ = true;
  Advance(root);
  if (outer) ticking_ = false;
  const bool done = root.routine.handle_.done();
  // A routine that finished without suspending is not kept, and 0 tells the caller so.
  const Id id = done ? 0 : root.id;
  if (!done) roots_.push_back(std::move(root));
  if (outer) {
    std::erase_if(roots_, [](const Root& r) { return r.id < 0; });
    KeepDue();
  }
  return id;
}

void RoutineRunner::Stop(Id id) {
  for (auto& r : roots_) {
    if (r.id == id) r.id = -1;  // released after the current tick
  }
  // Erasing destroys the coroutine, which could be the one now running, and would shift the
  // indices Tick is using.
  if (!ticking_) {
    std::erase_if(roots_, [](const Root& r) { return r.id < 0; });
    // With roots left, due_ can stay: removing one can make it too early, but not too late.
    if (roots_.empty()) KeepDue();
  } else {
    released_ = true;
  }
}

void RoutineRunner::StopAll() {
  for (auto& r : roots_) r.id = -1;
  if (!ticking_) {
    roots_.clear();
    KeepDue();
  } else
    released_ = true;
}

bool RoutineRunner::Running(Id id) const {
  // The test for a positive id keeps 0, returned for finished routines, and the -1 of stopped
  // roots from matching.
  return id > 0 &&
         std::any_of(roots_.begin(), roots_.end(), [id](const Root& r) { return r.id == id; });
}

void RoutineRunner::Tick() {
  if (ticking_) return;
  ticking_ = true;
  // Routines started during this tick are appended and wait for the next one.
  // A routine ends only when resumed, and one stopped during the tick is released after it: with
  // neither, there is nothing to release.
  size_t count = roots_.size();
  bool resumed = false;
  for (size_t i = 0; i < count; ++i) {
    // An earlier routine of this same tick may have stopped this one.
    if (roots_[i].id < 0) continue;
    Routine::handle_type leaf = *roots_[i].leaf;
    if (!leaf || leaf.done()) continue;
    if (!leaf.promise().wait.Ready()) continue;
    Advance(roots_[i]);
    resumed = true;
  }
  ticking_ = false;
  if (resumed || std::exchange(released_, false))
    std::erase_if(roots_, [](const Root& r) { return r.id < 0 || r.routine.handle_.done(); });
  KeepDue();
}

}  // namespace engine
