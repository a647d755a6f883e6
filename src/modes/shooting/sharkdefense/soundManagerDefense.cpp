/*
 * Keeps one sound manager per scene and plays clips through the audio source found on its object.
 * Random and delayed playback both end in PlaySFX, which quietly does nothing without a source or
 * a clip.
 */
#include "src/modes/shooting/sharkdefense/soundManagerDefense.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/core/ProcessSingleton.h"

namespace wall_keep {

soundManagerDefense* soundManagerDefense::SharedManager() {
  return core::SceneInstance<soundManagerDefense>::Get();
}

void soundManagerDefense::Awake() {
  if (!core::SceneInstance<soundManagerDefense>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void soundManagerDefense::Start() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>())
    sfxAuidoSource_ = source->handle<engine::AudioSource>();
}

void soundManagerDefense::OnDestroy() {
  // Only the registered manager clears the slot, so destroying a duplicate leaves the first one
  // reachable.
  if (SharedManager() == this) core::SceneInstance<soundManagerDefense>::Clear(*this);
}

void soundManagerDefense::PlaySFX(const Clip& audioClip) {
  if (auto* source = sfxAuidoSource_.get(); source && audioClip) source->PlayOneShot(audioClip);
}

void soundManagerDefense::PlayRandomSFX(const std::vector<Clip>& audioClip) {
  if (audioClip.empty()) return;
  const int pick = engine::Process::Current().random().Range(0, static_cast<int>(audioClip.size()));
  PlaySFX(audioClip[static_cast<std::size_t>(pick)]);
}

void soundManagerDefense::StopSFX() {
  if (auto* source = sfxAuidoSource_.get()) source->Stop();
}

void soundManagerDefense::PlaySFXDelayed(const Clip& audioClip) {
  StartCoroutine(delayedPlaySFX(audioClip));
}

// The clip is taken by value so that the coroutine owns a share of it through the wait; a
// reference could dangle by the time it resumes.
engine::Routine soundManagerDefense::delayedPlaySFX(Clip audioClip) {
  co_await engine::WaitForSeconds(1.0f);
  PlaySFX(audioClip);
}

}  // namespace wall_keep
