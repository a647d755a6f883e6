#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Tovrik {

// The stand-in of the platform's video player: it plays placeholder clips of the packaged assets.
// A clip is a small JSON file, e.g. "Ads/ReefRacer/trailer.clip":
//
//   {"seconds": 12.0, "color": [40, 120, 200]}
//
// Prepare reads it (a clip that is missing or unreadable never becomes prepared, with one log
// line); Play then runs the clip for its length on the engine's unscaled clock and reports its end
// through loopPointReached. A video surface shows the clip as its colour (surfaceColor).
class VideoPlayer : public engine::Behaviour {
 public:
  static constexpr float kFramesPerSecond = 30.0f;

  // Sets the clip (a path under the packaged assets folder); the player is stopped and unprepared.
  void SetClip(const std::string& path);
  const std::string& url() const { return url_; }
  // Starts preparing the clip; prepared prepareSeconds later when it can be read.
  void Prepare();
  bool isPrepared() const { return prepared_; }
  void Play();
  void Pause();
  // Stops and rewinds to the start.
  void Stop();
  bool isPlaying() const { return playing_; }
  double time() const { return time_; }
  double length() const { return length_; }
  long frame() const { return static_cast<long>(time_ * kFramesPerSecond); }
  void SetFrame(long frame);
  engine::Color surfaceColor() const { return color_; }

  bool isLooping = false;
  float prepareSeconds = 0.1f;
  // Called when the clip reaches its end (also when looping).
  std::function<void(VideoPlayer&)> loopPointReached;

  void Update() override;

 private:
  engine::Routine PrepareClip(std::string path);
  bool ReadClip(const std::string& path);

  std::string url_;
  bool prepared_ = false;
  bool playing_ = false;
  double time_ = 0;
  double length_ = 0;
  engine::Color color_ = engine::Color::gray();
  engine::RoutineRunner::Id prepareRoutine_ = 0;
};

}  // namespace Tovrik
