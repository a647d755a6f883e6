/*
 * Finds an audio source by tag unless one is assigned, then plays one-shot clips on it at a
 * slightly random pitch. `Start` has to look up the source before the first play, since
 * `PlaySound` stays silent without one. A filled `sounds` list takes precedence over the single
 * `sound`.
 */
#include "src/modes/shooting/carchase/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"

namespace Roadrush {

void AudioPlayer::Start() {
  if (!audioSource && !soundSourceTag.empty())
    if (engine::GameObject* holder = engine::GameObject::FindWithTag(soundSourceTag))
      if (auto* source = holder->GetComponent<engine::AudioSource>())
        audioSource = source->handle<engine::AudioSource>();
  if (playOnStart) PlayCurrentSound();
  if (!playOnClick) return;
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.AddListener([self = handle<AudioPlayer>()] {
      if (AudioPlayer* p = self.get()) p->PlayCurrentSound();
    });
}

void AudioPlayer::PlayCurrentSound() {
  PlaySound(sound);
}

void AudioPlayer::PlaySound(const Clip& fallback) {
  engine::AudioSource* source = audioSource.get();
  auto& process = engine::Process::Current();
  Clip clip = fallback;
  if (!sounds.empty())
    clip = sounds[static_cast<std::size_t>(
        process.random().Range(0, static_cast<int>(sounds.size())))];
  if (!source || !clip) return;
  // A draw of 1.0 at half speed plays at 0.5; at time scale 0 the product would be 0, so the floor
  // of 0.05 takes over.
  source->pitch = std::max(
      kLowestPitch, process.random().Range(pitchMin, pitchMax) * process.clock().timeScale());
  source->PlayOneShot(clip);
}

}  // namespace Roadrush
