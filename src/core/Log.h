#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// The game's debug logger. It writes to the console (spdlog) only while its switch LOGGING_ENABLED
// is on; nothing in the game turns it on, so it is silent in a normal run. The switch belongs to
// the current run (engine::Process); without a run the logger is silent.
class Log {
 public:
  static bool LOGGING_ENABLED();
  static void SetLoggingEnabled(bool enabled);

  // An information line.
  static void L(std::string_view msg);
  // An error line.
  static void E(std::string_view msg);
  // A formatted information line ("{0}" and "{}" placeholders).
  template <class... Args>
  static void F(fmt::format_string<Args...> format, Args&&... args) {
    if (!LOGGING_ENABLED()) return;
    L(fmt::format(format, std::forward<Args>(args)...));
  }
};
