#pragma once

#include <memory>
#include <string>
#include <vector>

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
  std::vector<Vector3> vertices;
  std::vector<Triangle> triangles;

  int triangleCount() const { return static_cast<int>(triangles.size()); }
  // Appends another mesh, moved by offset and scaled per axis, with its own shade.
  void Append(const Mesh& other, const Vector3& offset, const Vector3& scale = Vector3::one(),
              float shade = 1.0f);

  // Unit-sized placeholder shapes centred on the origin (extent -0.5..0.5 on each axis).
  static Mesh Box();
  static Mesh Icosphere(int subdivisions = 1);
  static Mesh Cone(int segments = 12);
  static Mesh Cylinder(int segments = 12);
  // A low-poly fish (nose along +Z), and a shark with a dorsal fin and a tall tail.
  static Mesh Fish();
  static Mesh Shark();
  static Mesh Quad();
  // A flat square in the XZ plane facing up (+Y), cut into divisions x divisions quads (ground).
  static Mesh Plane(int divisions = 4);

  // The shared mesh of a shape name ("Box", "Cube", "Sphere", "Cone", "Cylinder", "Fish", "Shark",
  // "Quad", "Plane"); an unknown name gives the box.
  static std::shared_ptr<const Mesh> Shared(const std::string& shape);
};

}  // namespace engine
