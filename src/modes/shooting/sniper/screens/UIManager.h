#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/shooting/sniper/PrefabName.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Longsight {

class MasterManager;

// The Sniper's UI root, on the scene's main UI canvas: every panel of the mode is made under it
// from the scene's template list, and the briefing is where every panel leads back to. It also
// keeps the player's coins and bucks on the resource bar and switches the canvases between
// drawing over everything (in play) and through the UI camera (a panel shows a 3D creature).
class UIManager : public engine::Behaviour {
 public:
  static UIManager* Instance();

  engine::Handle<MasterManager> manager;
  engine::Handle<engine::GameObject> weaponUI;     // the scope HUD
  engine::Handle<engine::GameObject> resourceBar;  // the bar on the resource-bar canvas
  engine::Handle<engine::Text> txtCoinAmout, txtBuckAmout;
  engine::Handle<engine::RectTransform> imgCoinRect, imgbuckRect;  // coins fly to imgCoinRect

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A fresh briefing of the current mission (the scope HUD hidden meanwhile).
  void LoadPanelObjective();
  // The panel of that template under the UI root; null when the scene has no such template.
  engine::GameObject* OpenPanel(PrefabName name);
  // The start menu (nothing in the flow opens it).
  void LoadPanelStart();
  void UpdateResourceBar();
  void SwitchToScreenSpace();
  void SwitchToScreenOverlay();
  // The Sniper scene again, or the scene after it (nothing in the flow calls them).
  void Restart();
  void NextScene();

 private:
  void SetCanvasMode(bool throughUiCamera);
};

}  // namespace Longsight
