#pragma once

#include "engine/core/Behaviour.h"

// Measures how long the current press (the mouse button or first touch) has been held, and tells
// whether the pointer is over a UI element. The home showcase ignores a release over the UI or
// after a long press.
class TouchManager : public engine::Behaviour {
 public:
  // The current scene's touch manager (the first that started while none was alive); null when
  // there is none.
  static TouchManager* Instance();

  bool isCountingTime = false;
  float clickTimer = 0;  // seconds the current press has lasted; 0 when nothing is pressed

  void Start() override;
  void Update() override;

  // True when at least one UI element takes the pointer at its current position.
  static bool IsPointerOverUIObject();
};
