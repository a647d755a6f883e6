#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;

// Plays clips for its object. One main voice (Play, Stop, Pause, UnPause, isPlaying) and any number
// of one-shots on top (PlayOneShot); Stop ends both. With playOnAwake the clip starts each time the
// source becomes enabled; disabling or destroying the source stops its sounds. Volume changes and
// mute apply at once to what is playing; a muted source keeps playing silently.
class AudioSource : public Behaviour {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
  // The run's clip of that name (see AudioClip::Load).
  void setClip(const std::string& name);

  bool loop = false;
  bool playOnAwake = false;
  float pitch = 1.0f;  // applies to sounds started afterwards
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to 0..1
  bool mute() const { return mute_; }
  void setMute(bool m);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  // True while the main voice plays (not while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioBackend* Backend() const;
  float EffectiveVolume(float scale = 1.0f) const;
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool paused_ = false;
  AudioBackend::Voice voice_ = 0;
  struct OneShot {
    AudioBackend::Voice voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
