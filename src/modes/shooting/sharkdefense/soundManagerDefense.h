#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace wall_keep {

// The battle's sounds, one-shots on the audio source of the manager's own object: a unit
// released, two units meeting, a tower hit or destroyed, a unit through a gate.
class soundManagerDefense : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static soundManagerDefense* SharedManager();

  std::vector<Clip> deploySfx, towerHitSfx;
  Clip killSfx, towerDestroySfx, gateSfx;

  void PlaySFX(const Clip& audioClip);
  void PlayRandomSFX(const std::vector<Clip>& audioClip);
  void StopSFX();
  // Plays the clip 1 s later.
  void PlaySFXDelayed(const Clip& audioClip);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine delayedPlaySFX(Clip audioClip);
  engine::Handle<engine::AudioSource> sfxAuidoSource_;
};

// The battle's sounds, when its sound manager is there.
inline soundManagerDefense* DefenseSounds() {
  return soundManagerDefense::SharedManager();
}

}  // namespace wall_keep
