#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// The creature view's own canvas: once initialised it draws for the main camera and hides the
// home's main canvas, which comes back when this canvas is switched off. The detail panel carries
// it; nothing initialises it in this build, so it leaves the home's canvas alone.
class CanvasProductUpgrade : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> mainCanvas;

  void Init(engine::GameObject& mainCanvasObject);
  void OnDisable() override;
};
