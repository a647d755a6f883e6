#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneSynth.h"

namespace engine {
namespace {
constexpr int kChannels = 32;
}

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* c) const {
  Mix_FreeChunk(c);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("audio: no audio device ({}); sounds are off", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    spdlog::warn("audio: cannot open the mixer ({}); sounds are off", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  backend->channelVoice_.assign(kChannels, 0);
  backend->channelPaused_.assign(kChannels, false);
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Prepare(AudioClip& clip) {
  if (chunks_.count(clip.name())) return;
  Mix_Chunk* chunk = nullptr;
  if (!clip.placeholder()) {
    chunk = Mix_LoadWAV(clip.file().string().c_str());
    if (!chunk)
      spdlog::warn("audio: cannot load {} ({}); using a placeholder tone", clip.file().string(),
                   Mix_GetError());
  }
  if (!chunk) {
    auto wav = ToneSynth::Wav(clip.name());
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  if (!chunk) return;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
    int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    clip.setLength(static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes));
  }
  chunks_.emplace(clip.name(), ChunkPtr(chunk));
}

int SdlMixerBackend::ToMixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

AudioBackend::Voice SdlMixerBackend::Play(const PlayRequest& request) {
  if (!request.clip) return 0;
  auto it = chunks_.find(request.clip->name());
  if (it == chunks_.end()) return 0;
  int channel = Mix_PlayChannel(-1, it->second.get(), request.loop && !request.oneShot ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;
  Mix_Volume(channel, ToMixVolume(request.volume));
  Voice v = next_++;
  channelVoice_[static_cast<size_t>(channel)] = v;
  channelPaused_[static_cast<size_t>(channel)] = false;
  if (paused_) Mix_Pause(channel);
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
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

void SdlMixerBackend::Pause(Voice voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    Mix_Pause(ch);
    channelPaused_[static_cast<size_t>(ch)] = true;
  }
}

void SdlMixerBackend::Resume(Voice voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    channelPaused_[static_cast<size_t>(ch)] = false;
    if (!paused_) Mix_Resume(ch);
  }
}

void SdlMixerBackend::SetVolume(Voice voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}

bool SdlMixerBackend::IsPlaying(Voice voice) const {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

void SdlMixerBackend::SetMasterVolume(float volume) {
  Mix_MasterVolume(ToMixVolume(volume));
}

void SdlMixerBackend::SetPaused(bool paused) {
  paused_ = paused;
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch) {
    if (paused)
      Mix_Pause(static_cast<int>(ch));
    else if (!channelPaused_[ch])
      Mix_Resume(static_cast<int>(ch));
  }
}

}  // namespace engine
