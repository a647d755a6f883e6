/*
 * Turns a source's settings into play requests and keeps the voice ids the backend returns, 0
 * meaning no main voice. Later calls steer those sounds through the ids, and a change of volume or
 * mute is pushed to each id held. The backend is looked up afresh on every call and is null
 * outside a run, where nothing can be started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"

namespace engine {

AudioBackend* AudioSource::Backend() const {
  return Process::Running() ? &Process::Current().Get<AudioSystem>().backend() : nullptr;
}

void AudioSource::setClip(const std::string& name) {
  clip_ = AudioClip::Load(name);
}

float AudioSource::EffectiveVolume(float scale) const {
  // Volume 0.5 with a one-shot scale of 0.8 gives 0.4; with a scale of 3 it is held at 1.
  return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f);
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::setMute(bool m) {
  mute_ = m;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioBackend* b = Backend();
  if (!b) return;
  if (voice_) b->SetVolume(voice_, EffectiveVolume());
  for (const auto& s : oneShots_) b->SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::Play() {
  AudioBackend* b = Backend();
  if (!b || !clip_ || pendingDestroy()) return;
  // The old main voice ends before its id is overwritten; one-shots go on.
  if (voice_) b->Stop(voice_);
  paused_ = false;
  AudioBackend::PlayRequest r;
  r.clip = clip_.get();
  r.loop = loop;
  r.volume = EffectiveVolume();
  r.pitch = pitch;
  r.source = gameObject().name();
  voice_ = b->Play(r);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  AudioBackend* b = Backend();
  if (!b || !clip || pendingDestroy()) return;
  // Apart from Stop, entries leave the list only here, so those no longer playing go before
  // another is added.
  std::erase_if(oneShots_, [b](const OneShot& s) { return !b->IsPlaying(s.voice); });
  AudioBackend::PlayRequest r;
  r.clip = clip.get();
  r.oneShot = true;
  r.volume = EffectiveVolume(volumeScale);
  r.pitch = pitch;
  r.source = gameObject().name();
  if (AudioBackend::Voice v = b->Play(r)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
  AudioBackend* b = Backend();
  paused_ = false;
  if (!b) return;
  if (voice_) b->Stop(voice_);
  voice_ = 0;
  for (const auto& s : oneShots_) b->Stop(s.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioBackend* b = Backend();
  // A sound that has already ended is not marked as paused.
  if (!b || !voice_ || paused_ || !b->IsPlaying(voice_)) return;
  b->Pause(voice_);
  paused_ = true;
}

void AudioSource::UnPause() {
  AudioBackend* b = Backend();
  if (!b || !paused_) return;
  b->Resume(voice_);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  AudioBackend* b = Backend();
  return b && voice_ && !paused_ && b->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  // OnDisable is not called for a source that is already disabled, yet Play can start a sound on
  // one, so destruction stops it too.
  Stop();
}

}  // namespace engine
