#pragma once

#include "engine/core/Behaviour.h"
#include "src/modes/shooting/sniper/PrefabName.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Longsight {

// The Sniper's UI root, on the scene's main UI canvas: every panel of the mode is made under it
// from the scene's template list, and the briefing is where every panel leads back to.
class UIManager : public engine::Behaviour {
 public:
  static UIManager* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A fresh briefing of the current mission.
  void LoadPanelObjective();
  // The panel of that template under the UI root; null when the scene has no such template.
  engine::GameObject* OpenPanel(PrefabName name);
  void UpdateResourceBar();
  // The canvases drawn through the UI camera (a panel shows a 3D creature), or over everything.
  void SwitchToScreenSpace();
  void SwitchToScreenOverlay();
};

}  // namespace Longsight
