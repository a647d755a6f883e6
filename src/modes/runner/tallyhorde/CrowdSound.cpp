/*
 * Plays clips by name through one audio source held by the scene's instance. The static calls look
 * that instance up each time, so callers need no reference to it.
 */
#include "src/modes/runner/tallyhorde/CrowdSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/core/ProcessSingleton.h"

void CrowdSound::Awake() {
  if (!core::SceneInstance<CrowdSound>::SetFirst(*this)) {
    engine::GameObject::Destroy(*this);
    return;
  }
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  // Added only when the object has no source yet, so an existing one keeps its settings.
  if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
  source_ = source->handle<engine::AudioSource>();
}

void CrowdSound::OnDestroy() {
  core::SceneInstance<CrowdSound>::Clear(*this);
}

void CrowdSound::Play(const std::string& clip) {
  CrowdSound* sound = core::SceneInstance<CrowdSound>::Get();
  if (!sound) return;
  if (engine::AudioSource* source = sound->source_.get())
    source->PlayOneShot(engine::AudioClip::Load(clip));
}

void CrowdSound::PlayPop() {
  // Checked before Play does so, to draw no random number when nothing can sound.
  if (!core::SceneInstance<CrowdSound>::Get()) return;
  // The upper bound is excluded: Range(1, 4) gives 1, 2 or 3.
  const int variant = engine::Process::Current().random().Range(1, kPopVariants + 1);
  Play("PopSFX" + std::to_string(variant));
}
