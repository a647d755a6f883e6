#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/host/InputScript.h"

namespace engine {

// Plays an input script into the run: each frame the commands whose time has come are carried out
// (gestures through the input injector, screenshots and quit through the host's callbacks).
class ScriptPlayer {
 public:
  struct Actions {
    std::function<bool(const std::filesystem::path& file)> screenshot;
    std::function<void()> quit;
  };

  ScriptPlayer(InputScript script, Actions actions);

  // Runs the gesture commands due at `now` (unscaled seconds of the run). Returns false, with
  // error(), when a command cannot be carried out (e.g. no UI element at the path).
  bool RunInput(double now);
  // Runs the screenshot and quit commands due at `now`, after the frame has been drawn.
  bool RunAfterFrame(double now);
  bool finished() const { return next_ >= script_.commands().size(); }
  const std::string& error() const { return error_; }

  // The screen point of an active UI element by its path of names ("Canvas/Home/PlayButton"): the
  // centre of its rect. Nothing when no such element is active.
  static std::optional<Vector2> FindUiPoint(const std::string& path);

 private:
  bool Fail(const InputScript::Command& c, const std::string& reason);
  bool Run(const InputScript::Command& c);

  InputScript script_;
  Actions actions_;
  size_t next_ = 0;
  std::string error_;
};

}  // namespace engine
