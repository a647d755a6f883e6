#include "src/modes/shooting/sniper/screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/sniper/MasterManager.h"

namespace Longsight {

UIManager* UIManager::Instance() {
  return core::SceneInstance<UIManager>::Get();
}

void UIManager::Awake() {
  core::SceneInstance<UIManager>::SetFirst(*this);
}

void UIManager::Start() {
  LoadPanelObjective();
}

void UIManager::OnDestroy() {
  core::SceneInstance<UIManager>::Clear(*this);
}

void UIManager::LoadPanelObjective() {
  OpenPanel(PrefabName::Objectives);
}

engine::GameObject* UIManager::OpenPanel(PrefabName name) {
  MasterManager* hub = MasterManager::Instance();
  return hub ? hub->prefabsList.LoadPrefab(name, &transform()) : nullptr;
}

void UIManager::UpdateResourceBar() {}
void UIManager::SwitchToScreenSpace() {}
void UIManager::SwitchToScreenOverlay() {}

}  // namespace Longsight
