#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace MySDK {

// Pans a texture of its material: every frame the offset of TextureName is set to
// m_TextureOffset, which then advances by AnimationDir x AnimationSpeed x frame time.
class UVPannerPerformance : public engine::Behaviour {
 public:
  std::string TextureName = "_MainTex";
  float AnimationSpeed = 0;
  engine::Vector2 AnimationDir;
  engine::Vector2 m_TextureOffset;

  void Update() override;
};

}  // namespace MySDK
