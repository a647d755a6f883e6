/*
 * Passes messages to spdlog while a per-run switch, off at first, is on.
 */
#include "src/core/Log.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "src/core/ProcessSingleton.h"

namespace {

// The run's state of the logger.
struct LogState {
  bool enabled = false;
};

}  // namespace

bool Log::LOGGING_ENABLED() {
  // Tested before the switch is read, because the switch is stored in the current run's process
  // object.
  if (!engine::Process::Running()) return false;
  return core::ProcessSingleton<LogState>::Get().enabled;
}

void Log::SetLoggingEnabled(bool enabled) {
  core::ProcessSingleton<LogState>::Get().enabled = enabled;
}

void Log::L(std::string_view msg) {
  if (LOGGING_ENABLED()) spdlog::info("{}", msg);
}

void Log::E(std::string_view msg) {
  if (LOGGING_ENABLED()) spdlog::error("{}", msg);
}
