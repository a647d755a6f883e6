#pragma once

#include "src/shell/ports/GameLoaderPort.h"

namespace Tovrik {

// The shell's view of the start-up overlay: GameLoader::loadCompleted.
class GameLoaderShellPort final : public GameLoaderPort {
 public:
  bool loadCompleted() const override;
};

}  // namespace Tovrik
