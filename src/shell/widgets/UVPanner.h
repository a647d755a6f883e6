#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class MeshView;
}  // namespace engine

namespace MySDK {

// Pans the texture of a mesh. Our meshes carry no texture coordinates, so the coordinates are
// moved through the material of the mesh's object instead (its own block, so shared meshes stay
// as they are): once before the first frame the "_MainTex" scale is multiplied by UVScale
// component-wise, then every frame its offset advances by UVPanDirection x AnimationSpeed x frame
// time. MeshFilter names the mesh; when none is set, the object's own.
class UVPanner : public engine::Behaviour {
 public:
  static constexpr const char* kTexture = "_MainTex";

  float AnimationSpeed = 0;
  engine::Vector2 UVPanDirection;
  engine::Vector2 UVScale{1, 1};
  engine::Handle<engine::MeshView> MeshFilter;

  void Start() override;
  void Update() override;

 private:
  engine::GameObject& Target();
};

}  // namespace MySDK
