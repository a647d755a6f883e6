#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The water surface and its underside: each gets a private material tinted with its colour and a
// texture scale from the object's size (textureTilling x local scale x and z, kept in
// 0.001..1000); every frame both textures drift ("_MainTex" by (0.01, 0.02), "_DetailAlbedoMap" by
// (-0.02, -0.015) a second).
class WaterColor : public engine::Behaviour {
 public:
  engine::Color SurfaceColor{0.55f, 0.55f, 0.55f, 0.44f};
  engine::Color UnderColor{0.55f, 0.55f, 0.45f, 0.56f};
  float textureTilling = 1;
  engine::Handle<engine::GameObject> surface;
  engine::Handle<engine::GameObject> under;

  void Awake() override;
  void Update() override;
  // Applies the texture scale again (after the values are edited).
  void OnValidate();

 private:
  engine::Vector2 offset1_;
  engine::Vector2 offset2_;
};
