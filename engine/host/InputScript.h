#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/GestureDetector.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// A script of timed input events for headless and scripted runs (format: docs/input-script.md).
// One command a line, `at <seconds> <command> ...`; blank lines and lines starting with '#' are
// skipped. Times are seconds of unscaled game time from the start of the run.
class InputScript {
 public:
  enum class Kind { TapPath, TapPoint, Drag, Swipe, Hold, Key, Type, Screenshot, Quit };
  struct Command {
    double at = 0;
    Kind kind = Kind::Quit;
    int line = 0;
    std::string path;  // TapPath: UI path; Screenshot: file; Type: the text
    Vector2 from, to;  // TapPoint/Hold: from; Drag: from, to
    float duration = 0;
    SwipeDirection direction = SwipeDirection::None;
    KeyCode key = KeyCode::None;
  };
  struct Error {
    std::string file;
    int line = 0;
    std::string reason;
    // "file:line: reason"
    std::string message() const;
  };

  // Parses a script text; `file` names it in errors. Commands come out sorted by time (lines of the
  // same time keep their order).
  static std::optional<InputScript> Parse(const std::string& text, const std::string& file,
                                          Error* error);
  static std::optional<InputScript> Load(const std::filesystem::path& file, Error* error);

  const std::vector<Command>& commands() const { return commands_; }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::vector<Command> commands_;
};

}  // namespace engine
