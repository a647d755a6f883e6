#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace Beatlaw {

// The creature-swap game's sound effects, played once each on the manager's own effect source.
// Callers play a clip field whether or not the scene has a manager:
//
//   SM::Play(&SM::Gem);
class SM : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static SM* SharedManager();
  static void Play(Clip SM::*clip);
  // The manager's object with its effect source and every clip.
  static engine::GameObject& Build(engine::Transform* parent = nullptr);

  Clip Colleactable1, Colleactable2, TankHit, End, DragonFire, Evolve, Gem, Punch, LavaDead,
      SpikeDead;

  void Awake() override;
  void OnDestroy() override;
  void PlaySFX(const Clip& clip);
  void StopSFX();
  void PlaySFXDelayed(const Clip& clip);

 private:
  void LoadClips();
  engine::Handle<engine::AudioSource> sfxAuidoSource;
};

}  // namespace Beatlaw
