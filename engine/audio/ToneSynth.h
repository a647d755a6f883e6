#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Placeholder sounds for clips the game has no sound file for: a short decaying tone whose pitch
// follows the clip name, so that different clips sound different. Used by the build-time tool that
// writes the placeholder files and by the audio system when a file is missing. Depends only on the
// standard library.
class ToneSynth {
 public:
  static constexpr int kSampleRate = 22050;

  // Tone frequency (Hz) of a clip name, 220..880.
  static float FrequencyOf(const std::string& name);
  // Mono 16-bit samples of the placeholder tone of `name`.
  static std::vector<std::int16_t> Samples(const std::string& name, float seconds = 0.25f);
  // The same tone as a complete RIFF/WAVE file image.
  static std::vector<std::uint8_t> Wav(const std::string& name, float seconds = 0.25f);
  // Length in seconds of a PCM WAVE file image or file (0 when it is not one).
  static float WavLength(const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
