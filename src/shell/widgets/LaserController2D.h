#pragma once

#include "src/shell/widgets/LaserController.h"

// The laser of a flat scene: the same beam, with its ray cast in the x-y plane.
class LaserController2D : public LaserController {
 public:
  LaserController2D() { planar = true; }
};
