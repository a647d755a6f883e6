#pragma once

// Installs the creature shops for the current run: the creature buy list (panel 2), the random
// buy (panel 104) and the creature detail popup (panel 201), with the creature model's hooks that
// refresh and close the list and the popup after a purchase.
class StoreSetup {
 public:
  static void Register();
};
