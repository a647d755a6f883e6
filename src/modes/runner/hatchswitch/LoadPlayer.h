#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Beatlaw {

// The heroes' looks by character: `Dragons` for the first hero (the bird eater), `Dinos` for the
// second (the dino eater).
class LoadPlayer : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> Dinos;
  std::vector<engine::Handle<engine::GameObject>> Dragons;

  // Shows character c's look on both heroes, the others hidden; a character without a look keeps
  // the first one.
  void Activate(int c) {
    const auto show = [](std::vector<engine::Handle<engine::GameObject>>& looks, int chosen) {
      if (chosen < 0 || chosen >= static_cast<int>(looks.size())) chosen = 0;
      for (std::size_t i = 0; i < looks.size(); ++i)
        if (looks[i]) looks[i]->SetActive(static_cast<int>(i) == chosen);
    };
    show(Dinos, c);
    show(Dragons, c);
  }
};

}  // namespace Beatlaw
