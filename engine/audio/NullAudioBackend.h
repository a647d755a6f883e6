#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// An audio output that plays nothing and records what would have played (for headless runs and
// tests). A voice counts as playing until its clip's length has passed on the run's unscaled clock,
// or until it is stopped; a looping voice plays until stopped.
class NullAudioBackend : public AudioBackend {
 public:
  struct PlayRecord {
    std::string clip;
    double time = 0;  // unscaled game time of the start
    bool oneShot = false;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    std::string source;
    Voice voice = 0;
  };

  const char* name() const override { return "null"; }
  Voice Play(const PlayRequest& request) override;
  void Stop(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }
  void SetPaused(bool paused) override { paused_ = paused; }

  const std::vector<PlayRecord>& played() const { return played_; }
  // How many times a clip was started.
  int PlayCount(const std::string& clip) const;
  float masterVolume() const { return masterVolume_; }
  bool paused() const { return paused_; }
  float VolumeOf(Voice voice) const;
  void ClearRecords() { played_.clear(); }

 private:
  struct State {
    double start = 0;
    double length = 0;
    bool loop = false;
    bool stopped = false;
    bool pausedSelf = false;
    double pausedAt = 0;
    float volume = 1;
  };
  static double Now();

  std::vector<PlayRecord> played_;
  std::map<Voice, State> voices_;
  Voice next_ = 1;
  float masterVolume_ = 1;
  bool paused_ = false;
};

}  // namespace engine
