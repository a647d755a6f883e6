#pragma once

// Installs the village's book (panel 4), its resource bar on the home screen, the worlds panel
// template and the arena start panel's creature section template.
class BookSetup {
 public:
  static void Register();
};
