#pragma once

// Installs the shop panels into a run: the home shop (panel 106) and the shortfall
// prompt (panel 122).
class IapSetup {
 public:
  static void Register();
};
