#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Roadrush {

// Plays a sound on the audio source of the object tagged `soundSourceTag`: once when the object
// starts, and on every click of its button when `playOnClick`. The pitch varies a little each time
// (and follows the game's time scale); with several clips one is drawn at random.
class AudioPlayer : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr float kLowestPitch = 0.05f;  // a stopped game plays low, never at no pitch

  Clip sound;
  std::vector<Clip> sounds;
  std::string soundSourceTag = "Sound";
  bool playOnStart = true, playOnClick = false;
  float pitchMin = 0.9f, pitchMax = 1.1f;
  engine::Handle<engine::AudioSource> audioSource;

  void PlayCurrentSound();
  // Plays a drawn clip of `sounds`, else `fallback`; nothing without a source or a clip.
  void PlaySound(const Clip& fallback);

  void Start() override;
};

}  // namespace Roadrush
