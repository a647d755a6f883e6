#pragma once

// Installs the creature screens of the home for the current run: the detail panel a tap on a
// showcase creature opens (the hub's level-up view and the showcase's hook that fills it) and the
// evolve screen (panel 105).
class CreatureScreensSetup {
 public:
  static void Register();
};
