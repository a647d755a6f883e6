#pragma once

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

// SDL key codes to the engine's keys.
class SdlKeyMap {
 public:
  static std::optional<KeyCode> FromSdl(int sdlKeycode);
};

}  // namespace engine
