#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

// The crowd runner's sound effects, played once each on the effect source of the scene's one
// sound object (a missing sound file plays as a placeholder tone). Nothing plays without one.
class CrowdSound : public engine::Behaviour {
 public:
  static constexpr const char* kPlusGlass = "PlusGlass";
  static constexpr const char* kJump = "Jump";
  static constexpr int kPopVariants = 3;

  static void Play(const std::string& clip);
  // One of the pop clips "PopSFX1".."PopSFX3", at random.
  static void PlayPop();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::AudioSource> source_;
};
