#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class MeshView;

// Turns the mesh views seen by a camera into flat-shaded screen triangles, back to front.
class WorldComposer {
 public:
  // Ambient share of the flat shading; the rest is the diffuse term of the light.
  static constexpr float kAmbient = 0.45f;

  // Fills list.clearColor and list.world from the main camera and the run's mesh views.
  static void Compose(DrawList& list);
  // Appends the triangles of one mesh view as seen by camera.
  static void AddMesh(DrawList& list, const Camera& camera, const MeshView& view,
                      const Vector3& lightDir, const Color& lightColor);
};

}  // namespace engine
