#pragma once

#include "engine/core/Behaviour.h"

// Scrolls its material's "_MainTex" sideways: every frame the offset is (-time x scrollSpeed, 0).
class UvScroll : public engine::Behaviour {
 public:
  float scrollSpeed = 0.5f;
  void Update() override;
};
