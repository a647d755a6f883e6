#pragma once

// Installs the home hub for the current run; call it at the start of every run, beside the scene
// registration (after SettingsSetup::Register):
// - panel 1 (the hub, StartPanelFight, with the team showcase and the mini-game list);
// - the home scene's resource-claim and creature-preview templates;
// - the creature model's showcase hooks (purchases land on the showcase page) and the overlay's
//   total mini-game level.
class HubSetup {
 public:
  static void Register();
};
