/*
 * Hands out one mesh per shape name, so everyone who asks a library for the same name shares one
 * immutable object. A request looks in the map first and builds only on a miss. Building is static
 * and leaves the map alone, so calling it directly gives a separate mesh each time.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/render/CreatureMeshes.h"

namespace engine {

namespace {
constexpr const char* kShapes[] = {"Box",  "Cube",  "Sphere", "Cone",    "Cylinder",
                                   "Quad", "Plane", "Disc",   "Annulus", "Streaks"};
}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::Get(const std::string& shape) {
  auto it = meshes_.find(shape);
  if (it != meshes_.end()) return it->second;
  auto mesh = Build(shape);
  // An unknown name is stored too, with a box of its own, so asking for it again does not build
  // again.
  meshes_.emplace(shape, mesh);
  return mesh;
}

bool MeshLibrary::Known(const std::string& shape) {
  for (const char* known : kShapes)
    if (shape == known) return true;
  return CreatureMeshes::Known(shape);
}

std::shared_ptr<const Mesh> MeshLibrary::Build(const std::string& shape) {
  // Creatures are tried first, so a creature name wins over a basic shape of the same name.
  if (CreatureMeshes::Known(shape))
    return std::make_shared<const Mesh>(CreatureMeshes::Build(shape));
  if (shape == "Sphere") return std::make_shared<const Mesh>(Mesh::Icosphere(1));
  if (shape == "Cone") return std::make_shared<const Mesh>(Mesh::Cone());
  if (shape == "Cylinder") return std::make_shared<const Mesh>(Mesh::Cylinder());
  if (shape == "Quad") return std::make_shared<const Mesh>(Mesh::Quad());
  if (shape == "Plane") return std::make_shared<const Mesh>(Mesh::Plane());
  if (shape == "Disc") return std::make_shared<const Mesh>(Mesh::Disc());
  // A ring a tenth of the radius wide: the edge of a zone.
  if (shape == "Annulus") return std::make_shared<const Mesh>(Mesh::Annulus(0.45f));
  if (shape == "Streaks") return std::make_shared<const Mesh>(Mesh::Streaks());
  if (shape == "Burst") return std::make_shared<const Mesh>(Mesh::Burst());
  if (shape == "Zone") return std::make_shared<const Mesh>(Mesh::Zone());
  // "Box" and "Cube" have no test above and arrive here like an unknown name.
  return std::make_shared<const Mesh>(Mesh::Box());
}

}  // namespace engine
