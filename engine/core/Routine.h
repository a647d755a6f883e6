#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A timed routine: a C++20 coroutine run by the frame loop on behalf of a behaviour.
//
//   Routine Blink(Image& img) {
//     for (int i = 0; i < 3; ++i) {
//       co_await WaitForSeconds(0.5f);
//       ...
//     }
//   }
//   StartCoroutine(Blink(img));
//
// Inside a routine: co_await WaitForSeconds(s) (scaled game time), WaitForSecondsRealtime(s),
// NextFrame(), WaitUntil(pred), WaitWhile(pred), or another Routine (runs it to its end first).
// A routine stops when its behaviour's object is destroyed or deactivated, or by StopCoroutine.
class Routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  // What the innermost running routine waits for; checked once per frame after Update. A timed wait
  // is a deadline the runner compares with the clock, without a call.
  struct Wait {
    enum class Kind : std::uint8_t {
      kNextFrame,  // ready next frame
      kGameTime,   // ready once the scaled clock reaches `deadline`
      kRealTime,   // ready once the unscaled clock reaches `deadline`
      kUntil,      // ready once `ready` holds
    };
    Kind kind = Kind::kNextFrame;
    double deadline = 0;
    std::function<bool()> ready;
    bool Ready() const;
  };

  struct promise_type {
    Wait wait;
    handle_type parent;           // the routine awaiting this one
    handle_type* leaf = nullptr;  // where the root keeps its innermost running routine
    bool finished = false;

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(handle_type h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(handle_type h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another runs it as a nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(handle_type awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineRunner;
  handle_type handle_;
};

// Awaitable that parks the innermost routine until its wait is over.
struct WaitFor {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

WaitFor WaitForSeconds(float seconds);
WaitFor WaitForSecondsRealtime(float seconds);
WaitFor NextFrame();
WaitFor WaitUntil(std::function<bool()> predicate);
WaitFor WaitWhile(std::function<bool()> predicate);

// Runs a set of root routines; owned by a behaviour.
class RoutineRunner {
 public:
  using Id = int;
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner() { StopAll(); }

  // Runs the routine up to its first wait at once, as the engine does; returns its id (0 when it
  // finished without waiting).
  Id Start(Routine routine);
  void Stop(Id id);
  void StopAll();
  // Resumes every routine whose wait is over. Returns when each has run up to its next wait.
  void Tick();
  bool Running(Id id) const;
  bool empty() const { return roots_.empty(); }
  // The scaled game time before which a tick resumes nothing and the runner keeps its routines
  // (-infinity while one waits for the next frame, the real-time clock or a condition, and once
  // none is left). Kept at each start and tick; a stop leaves it as it was, which is earlier than
  // needed, never later.
  double due() const { return due_; }
  // The scaled game time timed waits compare with.
  static double GameTime();

 private:
  struct Root {
    Id id;
    Routine routine;
    std::unique_ptr<Routine::handle_type> leaf;
  };
  static void Advance(Root& root);
  // The game time from which root may resume: its deadline, or -infinity for any other wait.
  static double DueOf(const Root& root);
  void KeepDue();
  std::vector<Root> roots_;
  double due_ = -std::numeric_limits<double>::infinity();
  Id next_ = 1;
  bool ticking_ = false;
  bool released_ = false;  // a routine was stopped during the tick
};

}  // namespace engine
