/*
 * Plays effects and music through two audio sources on one object, added by AddSources and picked
 * up by TakeSources. Effects are one-shots on the first source, while PlayMusic replaces the
 * second one's clip and loops it. Playing does nothing when the source or the clip is null.
 */
#include "src/modes/arena/breach/SoundBoard.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Reefgulp {

void SoundBoard::PlaySFX(const Clip& clip) {
  if (auto* source = sfxAuidoSource.get(); source && clip) source->PlayOneShot(clip);
}

SoundBoard::Clip SoundBoard::RandomOf(const ClipList& clips) {
  if (clips.empty()) return nullptr;
  // The upper end is excluded, so three clips give index 0, 1 or 2.
  const int i = variety_.Range(0, static_cast<int>(clips.size()));
  return clips[static_cast<size_t>(i)];
}

void SoundBoard::PlayMusic(const Clip& clip) {
  auto* source = backgroundAudioSource.get();
  if (!source || !clip) return;
  source->setClip(clip);
  source->loop = true;
  source->Play();
}

void SoundBoard::StopSFX() {
  if (auto* source = sfxAuidoSource.get()) source->Stop();
}

void SoundBoard::StopMusic() {
  if (auto* source = backgroundAudioSource.get()) source->Stop();
}

SoundBoard::Clip SoundBoard::Load(const char* name) {
  return engine::AudioClip::Load(name);
}

SoundBoard::ClipList SoundBoard::LoadList(const char* name, int count) {
  ClipList clips;
  for (int i = 1; i <= count; ++i)
    clips.push_back(Load((std::string(name) + std::to_string(i)).c_str()));
  return clips;
}

void SoundBoard::AddSources(engine::GameObject& obj) {
  obj.AddComponent<engine::AudioSource>();
  obj.AddComponent<engine::AudioSource>();
}

// Order decides the roles: the first source found serves effects, the second music. With fewer
// sources the handles left over stay unchanged.
void SoundBoard::TakeSources() {
  auto sources = gameObject().GetComponents<engine::AudioSource>();
  if (sources.size() > 0) sfxAuidoSource = sources[0]->handle<engine::AudioSource>();
  if (sources.size() > 1) backgroundAudioSource = sources[1]->handle<engine::AudioSource>();
}

}  // namespace Reefgulp
