#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// The Sniper's start menu (template "Start"; nothing in the flow opens it): Play opens the
// briefing, My Collection the hunted creatures, Home the home scene; Weapon does nothing.
class PanelStart : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent);
  // The live start menu of the scene; null when none.
  static PanelStart* panelStart();

  engine::Handle<engine::Button> btnPlay, btnMyCollection, btnWeapon, btnHome;

  void Start() override;
  void OnDestroy() override;
  void PlayCallBack();
  void MyCollectionCallBack();
  void HomeCallBack();
};

}  // namespace Longsight
