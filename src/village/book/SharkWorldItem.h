#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One world button of the worlds panel: a tap only writes the world's number to the console.
class SharkWorldItem : public engine::Behaviour {
 public:
  engine::Handle<engine::Button> btnEquip;
  engine::Handle<engine::Image> imgProdImage;
  int worldId = 0;

  void Initialize(int id);
  void GotToWorld() const;
};
