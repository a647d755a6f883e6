/*
 * Creates UI panels from templates, parented to the shared root's canvas when one exists.
 */
#include "src/shell/stage/UIPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/ObjectTemplates.h"
#include "src/shell/stage/UIManager.h"

engine::GameObject* UIPrefabs::LoadUIPrefab(const std::string& prefab) const {
  engine::Transform* parent = nullptr;
  if (MiniGame::UIManager* root = MiniGame::UIManager::sharedInstance())
    if (engine::GameObject* canvas = root->canvas.get()) parent = &canvas->transform();
  return engine::Process::Current().Get<engine::ObjectTemplates>().Instantiate(prefab, parent);
}

// The caller passes the template name; winPanel is not read here. LoadLoseUIPrefab treats
// losePanel the same way.
engine::GameObject* UIPrefabs::LoadWinUIPrefab(const std::string& prefab) const {
  return LoadUIPrefab(prefab);
}

engine::GameObject* UIPrefabs::LoadLoseUIPrefab(const std::string& prefab) const {
  return LoadUIPrefab(prefab);
}
