/*
 * Plays the chase's sounds through one instance per scene. Awake claims the scene's slot and takes
 * the effect source from its own object; the play calls then draw or pick a clip and send it
 * there, or put a track on the separate music source. A missing source or clip makes a call do
 * nothing.
 */
#include "src/modes/shooting/submarine/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/core/ProcessSingleton.h"

namespace Dunetrail {

SoundManager* SoundManager::SharedManager() {
  return core::SceneInstance<SoundManager>::Get();
}

void SoundManager::Awake() {
  // An instance the slot refuses destroys its own object and leaves before it takes a source.
  if (!core::SceneInstance<SoundManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>())
    sfxAuidoSource_ = source->handle<engine::AudioSource>();
}

void SoundManager::OnDestroy() {
  // A refused duplicate is destroyed too, so only the registered instance may clear the slot.
  if (SharedManager() == this) core::SceneInstance<SoundManager>::Clear(*this);
}

SoundManager::Clip SoundManager::Draw(const std::vector<Clip>& clips) {
  // An empty list gives a null clip, which PlaySFX ignores.
  if (clips.empty()) return nullptr;
  const int pick = engine::Process::Current().random().Range(0, static_cast<int>(clips.size()));
  return clips[static_cast<std::size_t>(pick)];
}

void SoundManager::PlaySFX(const Clip& audioClip) {
  if (auto* source = sfxAuidoSource_.get(); source && audioClip) source->PlayOneShot(audioClip);
}

void SoundManager::PlaySFX(engine::AudioSource& audioSource, const Clip& audioClip) {
  if (audioClip) audioSource.PlayOneShot(audioClip);
}

void SoundManager::PlayExplosionSFX() {
  PlaySFX(Draw(explosionSFX));
}

void SoundManager::PlayHitSFX() {
  PlaySFX(Draw(hitSFX));
}

SoundManager::Clip SoundManager::GetRandomHitSFX() const {
  return Draw(hitEnemySFX);
}

void SoundManager::PlayPlayerDeathSFX() {
  PlaySFX(deathSFX);
}

void SoundManager::PlayMainMenuAudio() {
  if (auto* music = backgroundAudioSource.get(); music && menuBackgroundSFX) {
    music->setClip(menuBackgroundSFX);
    music->Play();
  }
}

void SoundManager::PlayBackGroundAudio() {
  if (auto* music = backgroundAudioSource.get(); music && backgroundSFX) {
    music->setClip(backgroundSFX);
    music->Play();
  }
}

}  // namespace Dunetrail
