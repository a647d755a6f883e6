#pragma once

// Installs the shop panels into a run: the home shop (panel 106).
class IapSetup {
 public:
  static void Register();
};
