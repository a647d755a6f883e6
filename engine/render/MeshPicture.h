#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// A mesh drawn flat for the UI: seen from a fixed three-quarter side view (nose to the right and a
// little towards the viewer, seen slightly from above), orthographic, flat-lit like the world, its
// back faces dropped and the rest sorted back to front. The triangles lie in a box of
// width() x height() (y up) whose longer side is 1, ready to be fitted into an image's rect.
class MeshPicture {
 public:
  struct Triangle {
    Vector2 p[3];
    Color color;
  };
  static constexpr float kYawDegrees = 120.0f;
  static constexpr float kPitchDegrees = -20.0f;

  MeshPicture() = default;
  MeshPicture(const Mesh& mesh, const Vector3& stretch, const Color& color);

  const std::vector<Triangle>& triangles() const { return triangles_; }
  float width() const { return width_; }
  float height() const { return height_; }
  bool empty() const { return triangles_.empty(); }

 private:
  std::vector<Triangle> triangles_;
  float width_ = 0, height_ = 0;
};

}  // namespace engine
