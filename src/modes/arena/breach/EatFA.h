#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace Reefgulp {

// The mouth of a shark placed in the scene: a small fish or bird it touches is swallowed with a
// bite and a pop-up where it was ("Gulp!").
class EatFA : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> anim;
  std::string pop = "Gulp!";

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Reefgulp
