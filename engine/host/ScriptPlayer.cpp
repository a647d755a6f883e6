/*
 * Plays the sorted commands with one index, next_, shared by RunInput and RunAfterFrame. Each call
 * stops at the first command that is not due or belongs to the other call, so the script's order
 * holds across both. Run turns a command into a call on the input injector or a host callback; a
 * failure is kept in error_ and returned as false.
 */
#include "engine/host/ScriptPlayer.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiPath.h"

namespace engine {
namespace {

// 500 units in 0.1 s is nominally 5000 units per second, well above the default swipe limits in
// GestureDetector (80 units, 200 per second).
constexpr float kSwipeDistance = 500.0f;
constexpr float kSwipeSeconds = 0.1f;

bool AfterFrame(const InputScript::Command& c) {
  return c.kind == InputScript::Kind::Screenshot || c.kind == InputScript::Kind::Quit;
}

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script, Actions actions)
    : script_(std::move(script)), actions_(std::move(actions)) {}

std::optional<Vector2> ScriptPlayer::FindUiPoint(const std::string& path) {
  GameObject* obj = UiPath::Find(path);
  if (!obj) return std::nullopt;
  return UiPath::ScreenCenterOf(*obj);
}

bool ScriptPlayer::Fail(const InputScript::Command& c, const std::string& reason) {
  error_ = script_.file() + ":" + std::to_string(c.line) + ": " + reason;
  return false;
}

bool ScriptPlayer::Run(const InputScript::Command& c) {
  using Kind = InputScript::Kind;
  InputInjector& inject = Process::Current().Get<Input>().injector();
  Vector2 screen = Process::Current().Get<Screen>().size();
  switch (c.kind) {
    case Kind::TapPath: {
      // The path is looked up when the tap is due, so the element may be created during the run.
      auto p = FindUiPoint(c.path);
      if (!p) {
        std::string found = UiPath::LongestExistingPrefix(c.path);
        return Fail(c, "no active UI element '" + c.path + "'" +
                           (found.empty() ? std::string() : " (found up to '" + found + "')"));
      }
      inject.TapAt(*p);
      break;
    }
    case Kind::TapPoint:
      inject.TapAt(c.from);
      break;
    case Kind::Drag:
      inject.Drag(c.from, c.to, c.duration);
      break;
    case Kind::Hold:
      inject.Hold(c.from, c.duration);
      break;
    case Kind::Swipe: {
      // On a 540 by 960 screen a swipe up without a start point goes from (270, 480) to (270,
      // 980): up is positive y, as in GestureDetector::DirectionOf, and the end is not clamped to
      // the screen.
      Vector2 from = c.from.x < 0 ? screen / 2.0f : c.from;
      Vector2 d;
      if (c.direction == SwipeDirection::Up) d = {0, kSwipeDistance};
      if (c.direction == SwipeDirection::Down) d = {0, -kSwipeDistance};
      if (c.direction == SwipeDirection::Left) d = {-kSwipeDistance, 0};
      if (c.direction == SwipeDirection::Right) d = {kSwipeDistance, 0};
      inject.Swipe(from, from + d, kSwipeSeconds);
      break;
    }
    case Kind::Key:
      inject.Key(c.key);
      break;
    case Kind::Type:
      inject.Type(c.path);
      break;
    case Kind::Screenshot:
      // A missing screenshot callback counts as a failure, while a missing quit callback is
      // ignored.
      if (!actions_.screenshot || !actions_.screenshot(c.path))
        return Fail(c, "screenshot '" + c.path + "' could not be written");
      break;
    case Kind::Quit:
      if (actions_.quit) actions_.quit();
      break;
  }
  spdlog::debug("input script: line {} done at {:.3f}", c.line, c.at);
  return true;
}

bool ScriptPlayer::RunInput(double now) {
  const auto& cmds = script_.commands();
  // The 1e-9 absorbs rounding in summed frame times. For tap, screenshot, tap all at 1.0, this
  // runs the first tap and stops; RunAfterFrame takes the screenshot, and the second tap waits for
  // the next RunInput. next_ advances before the result is known, so a failed command is not
  // repeated.
  while (next_ < cmds.size() && cmds[next_].at <= now + 1e-9 && !AfterFrame(cmds[next_]))
    if (!Run(cmds[next_++])) return false;
  return true;
}

bool ScriptPlayer::RunAfterFrame(double now) {
  const auto& cmds = script_.commands();
  while (next_ < cmds.size() && cmds[next_].at <= now + 1e-9 && AfterFrame(cmds[next_]))
    if (!Run(cmds[next_++])) return false;
  return true;
}

}  // namespace engine
