/*
 * Maps voice ids onto a fixed set of mixer channels. Prepare stores a chunk under the clip's name
 * and Play looks it up by that name, so a clip must be prepared before it can sound. Ids count up
 * while channels are reused, so an id whose channel has gone to a newer voice finds no channel,
 * and calls with it do nothing. Pausing has two levels, one per source and one for the listener,
 * and a channel is resumed only when neither holds it.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneSynth.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {
namespace {
constexpr int kChannels = 32;
}

// The mixer functions this backend calls, found in the library when it is loaded.
struct SdlMixerBackend::Api {
#define DEEPFIN_MIX_FUNCTIONS(X)                                                            \
  X(Mix_OpenAudio)                                                                          \
  X(Mix_Init)                                                                               \
  X(Mix_AllocateChannels) X(Mix_HaltChannel) X(Mix_CloseAudio) X(Mix_Quit) X(Mix_FreeChunk) \
      X(Mix_LoadWAV) X(Mix_LoadWAV_RW) X(Mix_QuerySpec) X(Mix_PlayChannel) X(Mix_Volume)    \
          X(Mix_Pause) X(Mix_Resume) X(Mix_Playing) X(Mix_Paused) X(Mix_MasterVolume)
// The type of each pointer comes from the mixer's header while its address is looked up at run
// time, so nothing here links to the library.
#define DEEPFIN_MIX_MEMBER(f) decltype(&::f) f = nullptr;
  DEEPFIN_MIX_FUNCTIONS(DEEPFIN_MIX_MEMBER)
#undef DEEPFIN_MIX_MEMBER

  // Every function found; nullptr when the library lacks one.
  static std::unique_ptr<const Api> Find(const SharedLibrary& library) {
    auto api = std::make_unique<Api>();
    bool all = true;
#define DEEPFIN_MIX_FIND(f)                                               \
  api->f = library.Function<std::remove_pointer_t<decltype(api->f)>>(#f); \
  all = all && api->f != nullptr;
    DEEPFIN_MIX_FUNCTIONS(DEEPFIN_MIX_FIND)
#undef DEEPFIN_MIX_FIND
    if (!all) return nullptr;
    return api;
  }
#undef DEEPFIN_MIX_FUNCTIONS
};

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* c) const {
  if (api && c) api->Mix_FreeChunk(c);
}

SdlMixerBackend::SdlMixerBackend(SharedLibrary library, std::unique_ptr<const Api> api)
    : library_(std::move(library)), api_(std::move(api)) {
  // One slot per channel; the size must match the count given to Mix_AllocateChannels in Open.
  channelVoice_.assign(kChannels, 0);
  channelPaused_.assign(kChannels, false);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  SharedLibrary library = SharedLibrary::Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
  std::unique_ptr<const Api> api = library.loaded() ? Api::Find(library) : nullptr;
  if (!api) {
    spdlog::warn("audio: the mixer library is missing; sounds are off");
    return nullptr;
  }
  if (sdl::SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("audio: no audio device ({}); sounds are off", sdl::SDL_GetError());
    return nullptr;
  }
  if (api->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    spdlog::warn("audio: cannot open the mixer ({}); sounds are off", sdl::SDL_GetError());
    // No object exists yet whose destructor would undo the successful audio start above.
    sdl::SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  api->Mix_Init(MIX_INIT_OGG);
  api->Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(library), std::move(api)));
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels are halted first because they read from the chunks, and the chunks are freed while
  // the mixer is still open and the function table still exists.
  api_->Mix_HaltChannel(-1);
  chunks_.clear();
  api_->Mix_CloseAudio();
  api_->Mix_Quit();
  sdl::SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Prepare(AudioClip& clip) {
  if (chunks_.count(clip.name())) return;
  Mix_Chunk* chunk = nullptr;
  if (!clip.placeholder()) {
    chunk = api_->Mix_LoadWAV(clip.file().string().c_str());
    if (!chunk)
      spdlog::warn("audio: cannot load {} ({}); using a placeholder tone", clip.file().string(),
                   sdl::SDL_GetError());
  }
  if (!chunk) {
    // The memory stream does not copy, so these bytes must live until the load returns; the final
    // 1 makes the mixer close the stream.
    auto wav = ToneSynth::Wav(clip.name());
    chunk =
        api_->Mix_LoadWAV_RW(sdl::SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  // Without a chunk nothing is stored, and Play answers 0 for this clip.
  if (!chunk) return;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (api_->Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
    int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    // The chunk's size is in bytes of the device's format: at 44100 Hz, stereo, 16 bit, one second
    // is 176400 bytes, so 88200 bytes give 0.5.
    clip.setLength(static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes));
  }
  chunks_.emplace(clip.name(), ChunkPtr(chunk, ChunkDeleter{api_.get()}));
}

int SdlMixerBackend::ToMixVolume(float v) {
  // 0.5 becomes 64 of 128. The clamp also matters because the mixer takes a negative volume as a
  // query and changes nothing.
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

AudioBackend::Voice SdlMixerBackend::Play(const PlayRequest& request) {
  if (!request.clip) return 0;
  auto it = chunks_.find(request.clip->name());
  if (it == chunks_.end()) return 0;
  int channel =
      api_->Mix_PlayChannel(-1, it->second.get(), request.loop && !request.oneShot ? -1 : 0);
  // The mixer answers -1 when no channel is free; the sound is then dropped.
  if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;
  // A channel keeps the volume of its last sound, so it is set for each new one.
  api_->Mix_Volume(channel, ToMixVolume(request.volume));
  Voice v = next_++;
  channelVoice_[static_cast<size_t>(channel)] = v;
  channelPaused_[static_cast<size_t>(channel)] = false;
  // A sound started under the listener's pause is held; its own flag stays false, so lifting that
  // pause lets it run.
  if (paused_) api_->Mix_Pause(channel);
  return v;
}

int SdlMixerBackend::ChannelOf(Voice voice) const {
  if (voice == 0) return -1;
  for (size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == voice) return static_cast<int>(i);
  return -1;
}

void SdlMixerBackend::Stop(Voice voice) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  api_->Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

void SdlMixerBackend::Pause(Voice voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    api_->Mix_Pause(ch);
    channelPaused_[static_cast<size_t>(ch)] = true;
  }
}

void SdlMixerBackend::Resume(Voice voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    channelPaused_[static_cast<size_t>(ch)] = false;
    // Under the listener's pause only the flag changes, and SetPaused(false) resumes the channel
    // later.
    if (!paused_) api_->Mix_Resume(ch);
  }
}

void SdlMixerBackend::SetVolume(Voice voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) api_->Mix_Volume(ch, ToMixVolume(volume));
}

bool SdlMixerBackend::IsPlaying(Voice voice) const {
  int ch = ChannelOf(voice);
  // The mixer counts a paused channel as playing, hence the second test.
  return ch >= 0 && api_->Mix_Playing(ch) && !api_->Mix_Paused(ch);
}

void SdlMixerBackend::SetMasterVolume(float volume) {
  api_->Mix_MasterVolume(ToMixVolume(volume));
}

void SdlMixerBackend::SetPaused(bool paused) {
  paused_ = paused;
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch) {
    if (paused)
      api_->Mix_Pause(static_cast<int>(ch));
    else if (!channelPaused_[ch])
      api_->Mix_Resume(static_cast<int>(ch));
  }
}

}  // namespace engine
