#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

// Installs the settings screens and the home sound for the current run; call it at the start of
// every run, beside the scene registration:
// - panel 302 (the user-name panel, PanelUser) in the panel registry;
// - the named template "SettingsLayer": the home's settings drawer. When the home scene already
//   has a drawer the template opens or closes that one and answers its object;
// - a contribution to the home scene that adds the SoundManager and a closed settings drawer
//   (which applies the stored sound setting at every home start).
class SettingsSetup {
 public:
  static void Register();
  // What the home scene contribution adds (the scene's canvas "Canvas" holds the drawer).
  static void AddToHomeScene(engine::Scene& scene);
  // The "SettingsLayer" template.
  static engine::GameObject& SettingsTemplate(engine::Transform* parent);
};
