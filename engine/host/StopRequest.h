#pragma once

#include <optional>
#include <string>

namespace engine {

// The exit code of a run that ended on a fault of the player's storage.
constexpr int kStorageFaultExit = 2;

// A request from the game to end the run after the current frame: a fault it cannot go on with
// (the player's storage failed). The host stops with the exit code, and a windowed run shows the
// message to the player first. The run's instance: Process::Current().Get<StopRequest>().
class StopRequest {
 public:
  // The first request holds; later ones only add nothing.
  void Request(int exitCode, std::string message) {
    if (exitCode_) return;
    exitCode_ = exitCode;
    message_ = std::move(message);
  }
  bool requested() const { return exitCode_.has_value(); }
  int exitCode() const { return exitCode_.value_or(0); }
  const std::string& message() const { return message_; }

 private:
  std::optional<int> exitCode_;
  std::string message_;
};

}  // namespace engine
