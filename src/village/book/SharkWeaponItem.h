#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// A weapon button; choosing or equipping a weapon does nothing yet.
class SharkWeaponItem : public engine::Behaviour {
 public:
  engine::Handle<engine::Button> btnEquip;
  engine::Handle<engine::Image> imgProdImage;
  int weaponId = 0;

  void Initialize(int id) { weaponId = id; }
  void Select() {}
  void Equip() {}
};
