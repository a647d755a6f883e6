#pragma once

namespace Quakestride {

// The transform runner's way back: to the stomping runner's scene.
class QXHomeButton {
 public:
  static void home();
};

}  // namespace Quakestride
