/*
 * Creates the shared console logger on demand and finds it again by name through spdlog's
 * registry.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {

namespace {
constexpr const char* kLoggerName = "deepfin";
}

void Setup(spdlog::level::level_enum level) {
  auto logger = spdlog::get(kLoggerName);
  // Creating a second logger under a registered name would make spdlog throw, so an existing one
  // is reused.
  if (!logger) {
    logger = spdlog::stderr_color_mt(kLoggerName);
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
  }
  logger->set_level(level);
}

std::shared_ptr<spdlog::logger> Get() {
  if (auto logger = spdlog::get(kLoggerName)) return logger;
  Setup(spdlog::level::info);
  return spdlog::get(kLoggerName);
}

}  // namespace engine::log
