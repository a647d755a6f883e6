/*
 * Holds the mode's UI root: it opens panels from the hub's template list, writes the balances on
 * the resource bar and switches the scene between the play view and the UI-camera view. Start
 * opens the briefing, and other code reaches the component through Instance. The hub is looked up
 * on each use, and the handles are tested first, so a part that is absent is skipped.
 */
#include "src/modes/shooting/sniper/screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/shell/format/StorePanel.h"

namespace Longsight {

namespace {

constexpr int kBucks = 3;

// A null object or one without a canvas is left alone, so callers can pass a handle's raw pointer.
void SetMode(engine::GameObject* canvasObject, bool throughUiCamera) {
  auto* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) return;
  canvas->setRenderMode(throughUiCamera ? engine::RenderMode::ScreenSpaceCamera
                                        : engine::RenderMode::ScreenSpaceOverlay);
}

}  // namespace

UIManager* UIManager::Instance() {
  return core::SceneInstance<UIManager>::Get();
}

void UIManager::Awake() {
  core::SceneInstance<UIManager>::SetFirst(*this);
  // Done in Awake, ahead of Start, which opens the briefing.
  ProductData::ReloadProductData();
}

void UIManager::Start() {
  if (MasterManager* hub = MasterManager::Instance()) manager = hub->handle<MasterManager>();
  LoadPanelObjective();
  UpdateResourceBar();
  // The tracking prompt at the start of the game shows nothing on this platform.
}

void UIManager::OnDestroy() {
  core::SceneInstance<UIManager>::Clear(*this);
}

// Switches the bar's canvas on before refreshing it, then opens the briefing on top of a hidden
// scope HUD.
void UIManager::LoadPanelObjective() {
  if (auto* hud = weaponUI.get()) hud->SetActive(false);
  // The briefing shows the player's coins and bucks (Play hides them for the mission).
  if (MasterManager* hub = MasterManager::Instance(); hub && hub->resourceBarCanvas)
    hub->resourceBarCanvas->SetActive(true);
  UpdateResourceBar();
  OpenPanel(PrefabName::Objectives);
}

engine::GameObject* UIManager::OpenPanel(PrefabName name) {
  MasterManager* hub = MasterManager::Instance();
  // The panel becomes a child of this root, so it shares the root's canvas and its render mode.
  return hub ? hub->prefabsList.LoadPrefab(name, &transform()) : nullptr;
}

void UIManager::LoadPanelStart() {
  if (auto* hud = weaponUI.get()) hud->SetActive(false);
  // Unlike the briefing, the start menu also hides the in-mission HUD panel.
  if (MasterManager* hub = MasterManager::Instance(); hub && hub->panelGame)
    hub->panelGame->gameObject().SetActive(false);
  OpenPanel(PrefabName::Start);
}

// Coins come from the mode's services and bucks from the resource store; both are read afresh on
// each call and nothing is cached here.
void UIManager::UpdateResourceBar() {
  const int coins = SniperContext::Current().services().Coins();
  const int bucks = ResourcesData::sharedManager().AmountOfResources(kBucks);
  if (auto* t = txtCoinAmout.get()) t->setText(StorePanel::GetStringFromValue(coins));
  if (auto* t = txtBuckAmout.get()) t->setText(StorePanel::GetStringFromValue(bucks));
}

// Despite the short name, this is the view through the UI camera; SwitchToScreenOverlay is the way
// back to play.
void UIManager::SwitchToScreenSpace() {
  SetCanvasMode(true);
}

void UIManager::SwitchToScreenOverlay() {
  SetCanvasMode(false);
}

// These switches belong together: both canvases change mode, exactly one of the two cameras is
// meant to be active, and the small fish are hidden while the UI camera is in use. Changing only
// some of them would mix the two views.
void UIManager::SetCanvasMode(bool throughUiCamera) {
  MasterManager* hub = MasterManager::Instance();
  if (!hub) return;
  SetMode(hub->resourceBarCanvas.get(), throughUiCamera);
  SetMode(&gameObject(), throughUiCamera);
  if (auto* main = hub->mainCamera.get()) main->SetActive(!throughUiCamera);
  if (auto* ui = hub->uiCamera.get()) ui->SetActive(throughUiCamera);
  if (auto* fish = hub->smallFishHolder.get()) fish->SetActive(!throughUiCamera);
}

void UIManager::Restart() {
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(scenes.activeScene().buildIndex());
}

void UIManager::NextScene() {
  auto& scenes = engine::Process::Current().scenes();
  // Follows the build order of the scenes, so it needs a scene after the active one.
  scenes.LoadScene(scenes.activeScene().buildIndex() + 1);
}

}  // namespace Longsight
