#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. The volume and pause are global to the run (held by the run's audio
// system), so the statics work with or without a listener object.
class AudioListener : public Component {
 public:
  static float volume();
  static void setVolume(float v);  // clamped to 0..1
  static bool pause();
  static void setPause(bool paused);
};

}  // namespace engine
