#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace Jigsaw::Scripts {

// One cover piece of the jigsaw: its place in the 3 by 3 picture and its cover image, shown
// while the piece is covered. An uncovered piece lets the prize's picture show through.
class GridItem : public engine::Behaviour {
 public:
  int index = 0;
  engine::Handle<engine::Image> gridImage;
  bool isUnlocked = false;

  // Shows the piece covered or uncovered (the picture under it shown or not).
  void SetUnlocked(bool unlocked, bool pictureShown);
};

}  // namespace Jigsaw::Scripts
