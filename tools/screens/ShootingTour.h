#pragma once

#include "tools/screens/ScreenShooter.h"

namespace screens {

// The Submarine chase, the SharkDefense battle, the car chase and the BrawlShoot match in play and
// with their panels.
class ShootingTour {
 public:
  explicit ShootingTour(ScreenShooter& shooter) : shooter_(shooter) {}

  void Submarine();
  void SharkDefense();
  void CarChase();
  void BrawlShoot();

 private:
  // A new run with the scene loaded; false (and a missing picture) when the build has none.
  bool Open(const char* scene, const std::string& caption);
  ScreenShooter& shooter_;
};

}  // namespace screens
