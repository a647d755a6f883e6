/*
 * Imitates video playback with a clock: a JSON asset supplies a clip's length and colour, and
 * Update moves the time forward. SetClip resets everything, Prepare reads the asset after a delay
 * in a coroutine, and Play has no effect until that has succeeded.
 */
#include "src/services/standins/video/VideoPlayer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"

namespace Tovrik {

void VideoPlayer::SetClip(const std::string& path) {
  // Stops a preparation still waiting for the previous clip.
  if (prepareRoutine_ != 0) StopCoroutine(prepareRoutine_);
  prepareRoutine_ = 0;
  url_ = path;
  prepared_ = false;
  playing_ = false;
  time_ = 0;
  length_ = 0;
}

void VideoPlayer::Prepare() {
  if (prepared_ || url_.empty()) return;
  if (prepareRoutine_ != 0 && IsCoroutineRunning(prepareRoutine_)) return;
  prepareRoutine_ = StartCoroutine(PrepareClip(url_));
}

engine::Routine VideoPlayer::PrepareClip(std::string path) {
  co_await engine::WaitForSecondsRealtime(prepareSeconds);
  // The clip may have changed during the wait, so only the current path counts.
  if (path == url_ && ReadClip(path)) prepared_ = true;
}

bool VideoPlayer::ReadClip(const std::string& path) {
  const auto file = engine::Process::Current().platform().AssetsPath() / path;
  std::ifstream in(file);
  // Parsing without exceptions returns a discarded value on bad JSON, so a missing file and a
  // broken one share the check below.
  const nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false)
                                 : nlohmann::json(nlohmann::json::value_t::discarded);
  if (json.is_discarded() || !json.is_object() || !json.contains("seconds") ||
      !json["seconds"].is_number() || json["seconds"].get<double>() <= 0) {
    spdlog::warn("VideoPlayer: clip {} is missing or unreadable", path);
    return false;
  }
  length_ = json["seconds"].get<double>();
  // The colour is optional; without three numbers the previous one stays and the clip still plays.
  const auto& rgb = json.contains("color") ? json["color"] : nlohmann::json();
  if (rgb.is_array() && rgb.size() == 3 && rgb[0].is_number() && rgb[1].is_number() &&
      rgb[2].is_number()) {
    auto channel = [&](int i) {
      return static_cast<std::uint8_t>(std::clamp(rgb[i].get<double>(), 0.0, 255.0));
    };
    color_ = engine::Color::FromRGBA8(channel(0), channel(1), channel(2));
  }
  return true;
}

void VideoPlayer::Play() {
  if (!prepared_) return;
  // Playing a finished clip starts it over.
  if (time_ >= length_) time_ = 0;
  playing_ = true;
}

void VideoPlayer::Pause() {
  playing_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::SetFrame(long frame) {
  time_ = std::clamp(static_cast<double>(frame) / kFramesPerSecond, 0.0, length_);
}

void VideoPlayer::Update() {
  if (!playing_) return;
  // Unscaled time keeps the clip running at normal speed when game time is slowed or paused.
  time_ += engine::Process::Current().clock().unscaledDeltaTime();
  if (time_ < length_) return;
  if (isLooping) {
    time_ = 0;
  } else {
    time_ = length_;
    playing_ = false;
  }
  // Called last, after time and state are settled, so a handler can call Play or SetClip without
  // being overwritten here.
  if (loopPointReached) loopPointReached(*this);
}

}  // namespace Tovrik
