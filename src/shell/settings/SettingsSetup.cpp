/*
 * Registers the user-name panel, the drawer template and a hook that adds the sound manager, touch
 * manager and drawer to a home scene. Register only hands over functions; the objects are made
 * when those are called.
 */
#include "src/shell/settings/SettingsSetup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/HomeSceneHooks.h"
#include "src/shell/settings/PanelUser.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/settings/TouchManager.h"
#include "src/shell/sound/SoundManager.h"

void SettingsSetup::Register() {
  PanelRegistry& registry = PanelRegistry::Current();
  registry.Register(PanelId(Panel::PanelUser), &PanelUser::Build);
  registry.RegisterTemplate(PanelRegistry::kSettingsLayer, &SettingsSetup::SettingsTemplate);
  HomeSceneHooks::Current().AddAfterManager(&SettingsSetup::AddToHomeScene);
}

void SettingsSetup::AddToHomeScene(engine::Scene& scene) {
  SoundManager::Build();
  // Times the presses the home showcase's slot taps are judged by.
  scene.CreateGameObject("TouchManager").AddComponent<TouchManager>();
  engine::GameObject* canvas = scene.Find("Canvas");
  SettingsLayer::Build(canvas ? &canvas->transform() : nullptr);
}

engine::GameObject& SettingsSetup::SettingsTemplate(engine::Transform* parent) {
  // Toggles the scene's drawer when one has started, so asking for the template does not add a
  // second. Otherwise a new, closed one is built.
  if (SettingsLayer* drawer = SettingsLayer::SharedManager()) {
    drawer->SettingsCallBack();
    return drawer->gameObject();
  }
  return SettingsLayer::Build(parent);
}
