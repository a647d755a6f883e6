#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A triangle mesh in object space: vertices and counter-clockwise triangles (three indices each,
// seen from outside). The placeholder shapes are made in code; a triangle may carry its own shade
// factor (1 = the mesh colour) so that one mesh can show a darker belly or fin.
struct Mesh {
  struct Triangle {
    int a = 0, b = 0, c = 0;
    float shade = 1.0f;
  };
  // When the triangles are painted: the ground first, then what lies flat on it (markings), then
  // every solid thing back to front; a marking never sinks into the ground under it.
  enum class Layer { Ground, Marking, Solid };

  std::vector<Vector3> vertices;
  std::vector<Triangle> triangles;
  Layer layer = Layer::Solid;
  float opacity = 1.0f;  // multiplies the colour's alpha (see-through effects)

  int triangleCount() const { return static_cast<int>(triangles.size()); }
  // One cross-section of a lofted body: an ellipse at `z` around (0, y) with the given half
  // width (x) and half height; a section of zero size closes the body in a point.
  struct Section {
    float z = 0;
    float halfWidth = 0, halfHeight = 0;
    float y = 0;
  };

  // Appends another mesh, scaled per axis, then turned by `rotation`, then moved by offset, with
  // its own shade.
  void Append(const Mesh& other, const Vector3& offset, const Vector3& scale = Vector3::one(),
              float shade = 1.0f, const Quaternion& rotation = Quaternion::identity());
  // The same mesh mirrored in the YZ plane (x -> -x), windings kept facing out.
  Mesh MirroredX() const;

  // Unit-sized placeholder shapes centred on the origin (extent -0.5..0.5 on each axis).
  static Mesh Box();
  static Mesh Icosphere(int subdivisions = 1);
  static Mesh Cone(int segments = 12);
  static Mesh Cylinder(int segments = 12);
  // A closed body through cross-sections ordered by z (tail to nose), `segments` points round
  // each; triangles of the lower half get `bellyShade` (a paler or darker underside).
  static Mesh Loft(const std::vector<Section>& sections, int segments = 10,
                   float bellyShade = 1.0f);
  // A convex polygon of (y, z) points in the YZ plane, `thickness` thick along X (fins, tails).
  static Mesh Slab(const std::vector<std::pair<float, float>>& yz, float thickness);
  // A flat round disc in the XZ plane facing up, diameter 1, painted as a marking on the ground.
  static Mesh Disc(int segments = 48, int rings = 4);
  // A flat ring in the XZ plane facing up between the inner radius and 0.5, a ground marking.
  static Mesh Annulus(float innerRadius, int segments = 48);
  static Mesh Quad();
  // Thin see-through streaks round the origin in the XY plane, facing -Z (a burst of speed seen
  // by a camera looking along +Z).
  static Mesh Streaks(int count = 14);
  // A see-through spiky ball of diameter about 1 (a short burst: a kill, a level up, a dash).
  static Mesh Burst();
  // A zone marked on the ground: a see-through disc of diameter 1 with a paler rim.
  static Mesh Zone();
  // A flat square in the XZ plane facing up (+Y), cut into divisions x divisions quads, painted as
  // ground.
  static Mesh Plane(int divisions = 4);

  // The shared mesh of a shape name (MeshLibrary::Known); an unknown name gives the box.
  static std::shared_ptr<const Mesh> Shared(const std::string& shape);
};

}  // namespace engine
