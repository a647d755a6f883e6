#pragma once

#include "tools/screens/ScreenShooter.h"

namespace screens {

// The transform runner: its start, the forms met on the first level, the finish's tap meter, the
// boss carried into the walls, the completion and unlock panels, a lost level, a climb on a later
// level, and the "QXBoss" duel won and lost.
class CrestTour {
 public:
  explicit CrestTour(ScreenShooter& shooter) : shooter_(shooter) {}

  void Crestshift();
  void QXBoss();

 private:
  // A new run in "Crestshift" at a level index; false (and a missing picture) without the scene.
  bool Open(int level, const std::string& caption);
  ScreenShooter& shooter_;
};

}  // namespace screens
