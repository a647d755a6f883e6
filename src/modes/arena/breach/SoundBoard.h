#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Reefgulp {

// What both Breach rounds' sound managers have in common: an effect source and a music source on
// the manager's own object, clips loaded by name (a missing sound file plays as a placeholder
// tone), one-shot effects that may overlap and a random pick from a list of variants.
class SoundBoard : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using ClipList = std::vector<Clip>;

  engine::Handle<engine::AudioSource> sfxAuidoSource;         // effects
  engine::Handle<engine::AudioSource> backgroundAudioSource;  // music

  void PlaySFX(const Clip& clip);
  // A clip of the list, drawn from the board's own random source so that which bite is heard
  // never changes the round's own draws (a seeded round plays the same with or without sound);
  // null for an empty list.
  Clip RandomOf(const ClipList& clips);
  void PlayRandomSFX(const ClipList& clips) { PlaySFX(RandomOf(clips)); }
  // The clip as the music source's own, looping.
  void PlayMusic(const Clip& clip);
  void StopSFX();
  void StopMusic();

 protected:
  static Clip Load(const char* name);
  // Numbered variants: name + "1", name + "2" ... up to `count`.
  static ClipList LoadList(const char* name, int count);
  // Adds the two sources to the object; the derived manager then loads its clips.
  static void AddSources(engine::GameObject& obj);
  void TakeSources();

 private:
  engine::Random variety_{0x5eaf00d};
};

}  // namespace Reefgulp
