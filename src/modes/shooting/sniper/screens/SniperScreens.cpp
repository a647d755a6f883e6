/*
 * Builds the mission scene's UI and leaves handles to it in the hub: a root canvas carrying the
 * UIManager, a HUD canvas, a canvas for the coin and buck bar, and a UI camera that starts
 * switched off. Build makes the root first, because the bar's builder writes its counters into
 * that UIManager. Panels are not made here: RegisterPanels only stores their build functions by
 * name, and UIManager::OpenPanel asks the list for one when it is needed.
 */
#include "src/modes/shooting/sniper/screens/SniperScreens.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteIcons.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/WeaponUI.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/modes/shooting/sniper/screens/PanelLevelComplete.h"
#include "src/modes/shooting/sniper/screens/PanelLevelFailed.h"
#include "src/modes/shooting/sniper/screens/PanelMyAnimal.h"
#include "src/modes/shooting/sniper/screens/PanelObjective.h"
#include "src/modes/shooting/sniper/screens/PanelStart.h"
#include "src/modes/shooting/sniper/screens/PanelVictoryIAP.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/modes/shooting/sniper/screens/VictoryPanel.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

namespace {

// Lowest of the three canvas orders, so the panels (10) draw under the resource bar (20) and the
// HUD (25).
constexpr int kUiRootOrder = 10;
constexpr int kResourceBarOrder = 20;  // the coins stay visible over the panels
constexpr int kHudOrder = 25;          // the mission's HUD stays readable over the scope
// Far from the hunting grounds: the UI camera sees only the briefing's creature.
const engine::Vector3 kUiCameraAt{0, -5000, 0};

// One counter of the bar: its icon (returned) and its amount.
engine::RectTransform& Counter(engine::Transform* bar, float x, const char* sprite,
                               const char* name, engine::Handle<engine::Text>& amount) {
  // x is the reference point of the pair, not the icon's place: with x = -150 the icon sits at
  // -250 and the amount at -110.
  engine::GameObject& icon = ShellUi::Rect(std::string("img") + name, bar, {x - 100, 0}, {70, 70});
  ShellUi::AddImage(icon, engine::Color::white(), sprite).setRaycastTarget(false);
  amount = SniperUi::Label(std::string("txt") + name, bar, {x + 40, 0}, {200, 80}, "0", 50)
               .handle<engine::Text>();
  return engine::RectTransform::Of(icon);
}

void BuildResourceBar(MasterManager& hub, UIManager& ui) {
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("ResourceBarCanvas", kResourceBarOrder);
  // The hub keeps the whole canvas, which UIManager switches on and moves between render modes;
  // ui.resourceBar is only the strip inside it.
  hub.resourceBarCanvas = canvas.gameObject().handle<engine::GameObject>();
  engine::GameObject& bar = ShellUi::Rect("ResourceBar", &canvas.transform(), {0, 880}, {620, 100});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(0, 0, 0, 150)).setRaycastTarget(false);
  ui.resourceBar = bar.handle<engine::GameObject>();
  // The icon's rectangle is kept because SniperUi::FlyCoins uses it as the target of the flying
  // coins.
  ui.imgCoinRect =
      Counter(&bar.transform(), -150, engine::SpriteIcons::kCoins, "CoinAmout", ui.txtCoinAmout)
          .handle<engine::RectTransform>();
  ui.imgbuckRect =
      Counter(&bar.transform(), 160, engine::SpriteIcons::kBucks, "BuckAmout", ui.txtBuckAmout)
          .handle<engine::RectTransform>();
}

void BuildUiCamera(MasterManager& hub) {
  engine::GameObject& camera = engine::GameObject::Create("UICamera");
  camera.transform().setPosition(kUiCameraAt);
  auto& view = camera.AddComponent<engine::Camera>();
  view.backgroundColor = SniperUi::kPanelColor;
  view.depth = 1;
  // Stays inactive until UIManager::SetCanvasMode swaps it with the main camera.
  camera.SetActive(false);
  hub.uiCamera = camera.handle<engine::GameObject>();
}

}  // namespace

void SniperScreens::Build(engine::Scene& scene, MasterManager& hub) {
  (void)scene;
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("SniperCanvas", kUiRootOrder);
  auto& ui = canvas.gameObject().AddComponent<UIManager>();
  hub.uiManager = ui.handle<UIManager>();
  // Copied once, so the hub's WeaponUI has to exist before Build runs; without it ui.weaponUI
  // stays empty and UIManager skips hiding the scope HUD.
  if (WeaponUI* weapon = hub.weaponUI.get()) ui.weaponUI = weapon->weaponUI;
  engine::Canvas& hudCanvas = engine::UiFactory::CreateCanvas("SniperHudCanvas", kHudOrder);
  engine::GameObject& hud = PanelGame::Build(&hudCanvas.transform());
  hub.panelGame = hud.GetComponent<PanelGame>()->handle<PanelGame>();
  BuildResourceBar(hub, ui);
  BuildUiCamera(hub);
  RegisterPanels(hub);
}

void SniperScreens::RegisterPanels(MasterManager& hub) {
  hub.prefabsList.SetPrefab(PrefabName::Objectives, &PanelObjective::Build);
  hub.prefabsList.SetPrefab(PrefabName::Start, &PanelStart::Build);
  hub.prefabsList.SetPrefab(PrefabName::AllMyAnimal, &PanelMyAnimal::Build);
  hub.prefabsList.SetPrefab(PrefabName::Victory, &VictoryPanel::Build);
  hub.prefabsList.SetPrefab(PrefabName::LevelComplete, &PanelLevelComplete::Build);
  hub.prefabsList.SetPrefab(PrefabName::LevelFailed, &PanelLevelFailed::Build);
  // VictoryPanel::Next tests for this entry: with it the starter-pack panel follows a victory,
  // without it the mission is handed over directly.
  hub.prefabsList.SetPrefab(PrefabName::VictoryIAP, &PanelVictoryIAP::Build);
}

}  // namespace Longsight
