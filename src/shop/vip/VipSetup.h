#pragma once

// Installs the VIP feature into a run: the home's VIP button (panel 401) and the VIP panel (402),
// the VIP standing behind the shell's VIP port (ad blocking, the drawer's level) and the purchase
// records' VIP points.
class VipSetup {
 public:
  static void Register();
};
