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
  // How much larger than the mesh its outline shell is.
  static constexpr float kOutlineGrowth = 0.09f;

  // Appends the triangles of one mesh view as seen by camera.
  static void AddMesh(DrawList& list, const Camera& camera, const MeshView& view,
                      const Vector3& lightDir, const Color& lightColor);
  // Appends the outline of an outlined view: the inner faces of a slightly larger copy of the
  // mesh, in the outline colour, which show only round the model's edge.
  static void AddOutline(DrawList& list, const Camera& camera, const MeshView& view);
};

}  // namespace engine
