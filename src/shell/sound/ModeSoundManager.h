#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/core/ProcessSingleton.h"

// The frame of a mode scene's sound manager: one per scene (the first to wake stays, a later one
// removes its own object), effects played as one-shots on the audio source of its own object, and
// music on a source of its own. A mode's manager derives from it with its own clip fields:
//
//   class SoundManagerShooter : public ModeSoundManager<SoundManagerShooter> { ... };
//   if (auto* s = SoundManagerShooter::Instance()) s->PlaySFX(s->timeUp);
template <class T>
class ModeSoundManager : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using ClipList = std::vector<Clip>;

  static T* Instance() { return core::SceneInstance<T>::Get(); }

  engine::Handle<engine::AudioSource> backgroundAudioSource;

  void Awake() override {
    if (!core::SceneInstance<T>::SetFirst(static_cast<T&>(*this))) {
      engine::GameObject::Destroy(gameObject());
      return;
    }
    if (auto* source = gameObject().GetComponent<engine::AudioSource>())
      sfxAuidoSource_ = source->template handle<engine::AudioSource>();
  }
  void OnDestroy() override {
    if (Instance() == this) core::SceneInstance<T>::Clear(static_cast<T&>(*this));
  }

  // The clip once on the effect source; effects may overlap. Nothing for a missing clip.
  void PlaySFX(const Clip& clip) {
    if (auto* source = sfxAuidoSource_.get(); source && clip) source->PlayOneShot(clip);
  }
  // A uniformly drawn clip of the list (nothing for an empty list).
  void PlayRandom(const ClipList& clips) { PlaySFX(Draw(clips)); }
  static Clip Draw(const ClipList& clips) {
    if (clips.empty()) return nullptr;
    const int pick = engine::Process::Current().random().Range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(pick)];
  }
  // The clip as the music source's own (looping) sound.
  void PlayMusic(const Clip& clip) {
    if (auto* music = backgroundAudioSource.get(); music && clip) {
      music->setClip(clip);
      music->loop = true;
      music->Play();
    }
  }
  void StopSFX() {
    if (auto* source = sfxAuidoSource_.get()) source->Stop();
  }

 private:
  engine::Handle<engine::AudioSource> sfxAuidoSource_;
};
