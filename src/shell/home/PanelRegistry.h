#pragma once

#include <string>

#include "engine/scene/ObjectTemplates.h"

// The object templates of the home screens, held by the current run: one per panel id, and a few
// named templates of the home scene (the resource-claim animation, the settings drawer ...).
// Subsystems register their screens at start-up; a later registration of an id replaces the
// earlier one. An id without a screen opens nothing (one log line).
class PanelRegistry {
 public:
  using Factory = engine::ObjectTemplates::Factory;

  // Named templates of the home scene.
  static constexpr const char* kResourceClaimAnimation = "ResourceClaimAnimation";
  static constexpr const char* kSettingsLayer = "SettingsLayer";
  // The creature detail panel a tap on a showcase creature opens (the hub's prePanelLevelUp).
  static constexpr const char* kProductUpgrade = "ProductUpgrade3";

  static PanelRegistry& Current();

  void Register(int panelId, Factory factory);
  // Registers only when the id has no screen yet (the shell's placeholders).
  void RegisterDefault(int panelId, Factory factory);
  bool Has(int panelId) const { return templates_.Has(panelId); }
  // Builds the screen of the id under parent; null (and one log line) when it has none.
  engine::GameObject* Instantiate(int panelId, engine::Transform* parent) const;

  void RegisterTemplate(const std::string& name, Factory factory);
  bool HasTemplate(const std::string& name) const { return templates_.Has(name); }
  // Builds a named template under parent; null (without a log line) when it is not registered.
  engine::GameObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) const;

 private:
  engine::ObjectTemplates templates_;
};
