#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Canvas;
}

// A canvas used over the main canvas for full-screen reward animations: while it is in use the
// main canvas is switched off.
class AnimationCanvas : public engine::Behaviour {
 public:
  engine::Handle<engine::Canvas> mainCanvas;

  // Keeps mainCanvas, makes this object's canvas render through the main camera and disables
  // mainCanvas.
  void Init(engine::Canvas& main);
  // Enables mainCanvas again.
  void Disable();
};
