#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound by name. Clips load from the assets folder (Sounds/<name>.wav or Sounds/<name>.ogg);
// when there is no file the clip is a placeholder tone made in memory (see ToneSynth).
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, float length);

  // The run's clip of that name (loaded once and cached); nullptr for an empty name.
  static std::shared_ptr<AudioClip> Load(const std::string& name);

  const std::string& name() const { return name_; }
  // The sound file; empty for a placeholder tone.
  const std::filesystem::path& file() const { return file_; }
  bool placeholder() const { return file_.empty(); }
  // Length in seconds (an estimate of 1 s for compressed files whose length is not known yet).
  float length() const { return length_; }
  void setLength(float seconds) { length_ = seconds; }

 private:
  std::string name_;
  std::filesystem::path file_;
  float length_;
};

}  // namespace engine
