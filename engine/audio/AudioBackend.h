#pragma once

#include <string>

namespace engine {

class AudioClip;

// What the audio system asks of a sound output. A voice is one playing instance of a clip; its id
// stays valid (reading as not playing) after the sound ended.
class AudioBackend {
 public:
  using Voice = int;
  struct PlayRequest {
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool oneShot = false;
    float volume = 1.0f;  // the source's volume (0 when muted), before the listener volume
    float pitch = 1.0f;
    std::string source;  // name of the object playing it
  };

  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Makes the clip ready to play (decodes it); may correct clip.length().
  virtual void Prepare(AudioClip& clip) {}
  // Starts a voice; 0 when it could not play.
  virtual Voice Play(const PlayRequest& request) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void Pause(Voice voice) = 0;
  virtual void Resume(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // The listener's volume (0..1) over every voice, and the listener's pause.
  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
