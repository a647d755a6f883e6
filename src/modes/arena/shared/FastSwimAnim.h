#pragma once

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace Tidebrawl {

// A swimmer's stroke quickens while it flees: its animator plays at double speed while
// `startPanic`, else at normal speed.
class FastSwimAnim : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> anim;
  bool startPanic = false;

  void Panic();
  void Normal();

  void Awake() override;
  void Update() override;

 private:
  void Play(float speed);
  // The animator and speed last set (none yet).
  engine::Handle<engine::Animator> playedOn_;
  float playedSpeed_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace Tidebrawl
