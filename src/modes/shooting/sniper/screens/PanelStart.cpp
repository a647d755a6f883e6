/*
 * Builds the start menu's object tree with its buttons held as handles; Start then wires the taps,
 * so a freshly built menu does not react until Start has run. A tap either opens another panel
 * through the UIManager or leaves the mode through the context's services.
 */
#include "src/modes/shooting/sniper/screens/PanelStart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

engine::GameObject& PanelStart::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelStart", parent);
  ShellUi::AddImage(root, SniperUi::kPanelColor);
  auto& panel = root.AddComponent<PanelStart>();
  engine::Transform* r = &root.transform();
  SniperUi::Label("txtTitle", r, {0, 600}, {900, 160}, "Sniper", 120).setColor(SniperUi::kGold);
  panel.btnPlay =
      SniperUi::Button("btnPlay", r, {0, 100}, {520, 170}, "Play").handle<engine::Button>();
  panel.btnMyCollection =
      SniperUi::Button("btnMyCollection", r, {0, -120}, {520, 150}, "My Collection")
          .handle<engine::Button>();
  panel.btnWeapon =
      SniperUi::Button("btnWeapon", r, {0, -320}, {520, 150}, "Weapon").handle<engine::Button>();
  panel.btnHome =
      SniperUi::Button("btnHome", r, {0, -520}, {520, 150}, "Home").handle<engine::Button>();
  return root;
}

PanelStart* PanelStart::panelStart() {
  return core::SceneInstance<PanelStart>::Get();
}

void PanelStart::Start() {
  // Registering here rather than in Build means that panelStart() finds the menu only from its
  // Start until OnDestroy withdraws it.
  core::SceneInstance<PanelStart>::Set(*this);
  if (auto* b = btnPlay.get()) b->onClick.AddListener([this] { PlayCallBack(); });
  if (auto* b = btnMyCollection.get()) b->onClick.AddListener([this] { MyCollectionCallBack(); });
  if (auto* b = btnHome.get()) b->onClick.AddListener([this] { HomeCallBack(); });
}

void PanelStart::OnDestroy() {
  core::SceneInstance<PanelStart>::Clear(*this);
}

void PanelStart::PlayCallBack() {
  if (UIManager* ui = UIManager::Instance()) ui->OpenPanel(PrefabName::Objectives);
  // The menu is deactivated, not destroyed, so OnDestroy does not run and the object can be shown
  // again. My Collection, by contrast, leaves the menu active while its panel opens.
  gameObject().SetActive(false);
}

void PanelStart::MyCollectionCallBack() {
  if (UIManager* ui = UIManager::Instance()) ui->OpenPanel(PrefabName::AllMyAnimal);
}

void PanelStart::HomeCallBack() {
  SniperContext::Current().services().GoHome();
}

}  // namespace Longsight
