/*
 * Adds a ring-buffer sink to spdlog's default logger for the object's lifetime and reads the
 * formatted lines back out of it.
 */
#include "tests/support/LogCapture.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace testsupport {

LogCapture::LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1024)) {
  // Must come before default_logger() is read, as this call can change which logger that is.
  engine::log::Get();
  spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  // Compares by pointer, so the other sinks stay in place.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const {
  return sink_->last_formatted();
}

int LogCapture::Count(const std::string& text) const {
  const auto lines = Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

}  // namespace testsupport
