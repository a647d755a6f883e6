#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class NullAudioBackend;

// The run's audio (a process singleton): the output backend (the null backend until a host
// installs another), the clip cache and the listener's volume and pause.
class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();

  // Replaces the output; clips are prepared again on the new backend. nullptr restores the null
  // one.
  void Install(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The null backend when it is the one installed (tests read what played from it).
  NullAudioBackend* nullBackend();

  // Where clips are looked up; by default <assets>/Sounds.
  void setSoundsFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& soundsFolder() const { return folder_; }
  // The clip of that name: the first of Sounds/<name>.wav, .ogg, .mp3, else a placeholder tone.
  std::shared_ptr<AudioClip> Clip(const std::string& name);

  float listenerVolume() const { return volume_; }
  void setListenerVolume(float v);
  bool listenerPaused() const { return paused_; }
  void setListenerPaused(bool p);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::filesystem::path folder_;
  float volume_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
