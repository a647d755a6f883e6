#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/SharedLibrary.h"

struct Mix_Chunk;

namespace engine {

// Sound output through SDL2_mixer: every clip is decoded once into a chunk, every voice plays on a
// mixer channel. Pitch is not supported by the mixer and is ignored. The mixer (and the decoders
// and synthesizers it brings) is loaded when the sound device is opened, so runs without sound
// never load it.
class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the audio device; nullptr (with a log line) when there is none.
  static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  const char* name() const override { return "sdl2_mixer"; }
  void Prepare(AudioClip& clip) override;
  Voice Play(const PlayRequest& request) override;
  void Stop(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;

 private:
  struct Api;
  SdlMixerBackend(SharedLibrary library, std::unique_ptr<const Api> api);
  struct ChunkDeleter {
    const Api* api = nullptr;
    void operator()(Mix_Chunk* c) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  // The channel a voice plays on, -1 when it no longer plays there.
  int ChannelOf(Voice voice) const;
  static int ToMixVolume(float v);

  SharedLibrary library_;
  std::unique_ptr<const Api> api_;
  std::map<std::string, ChunkPtr> chunks_;
  std::vector<Voice> channelVoice_;  // voice on each channel
  std::vector<bool> channelPaused_;  // paused by its source (kept over the listener's pause)
  Voice next_ = 1;
  bool paused_ = false;
};

}  // namespace engine
