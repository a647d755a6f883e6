#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace Reefgulp {

// The strip under the shark's score: its hearts, and a fill that runs from empty to full once per
// form (fish eaten since the last form out of the fish per form).
class PlayerProgressUI : public engine::Behaviour {
 public:
  engine::Handle<engine::Image> evolveImgFill;
  std::vector<engine::Handle<engine::Image>> healthImgFillList;
  int healthBarLength = 4;
  int currentFill = 0;
  int numberOfFishToEvolve = 30;

  // The first `health` of the shown hearts filled, the others empty.
  void UpdateHealthBar(int health);
  // One more heart shown.
  void UpdateHealthUI();
  void UpdateEvolveBar(int score);
  float evolveFill() const;
};

}  // namespace Reefgulp
