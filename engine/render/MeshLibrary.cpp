#include "engine/render/MeshLibrary.h"

namespace engine {

std::shared_ptr<const Mesh> MeshLibrary::Get(const std::string& shape) {
  auto it = meshes_.find(shape);
  if (it != meshes_.end()) return it->second;
  auto mesh = Build(shape);
  meshes_.emplace(shape, mesh);
  return mesh;
}

bool MeshLibrary::Known(const std::string& shape) {
  return shape == "Box" || shape == "Cube" || shape == "Sphere" || shape == "Cone" ||
         shape == "Cylinder" || shape == "Fish" || shape == "Shark" || shape == "Quad" ||
         shape == "Plane";
}

std::shared_ptr<const Mesh> MeshLibrary::Build(const std::string& shape) {
  if (shape == "Sphere") return std::make_shared<const Mesh>(Mesh::Icosphere(1));
  if (shape == "Cone") return std::make_shared<const Mesh>(Mesh::Cone());
  if (shape == "Cylinder") return std::make_shared<const Mesh>(Mesh::Cylinder());
  if (shape == "Fish") return std::make_shared<const Mesh>(Mesh::Fish());
  if (shape == "Shark") return std::make_shared<const Mesh>(Mesh::Shark());
  if (shape == "Quad") return std::make_shared<const Mesh>(Mesh::Quad());
  if (shape == "Plane") return std::make_shared<const Mesh>(Mesh::Plane());
  return std::make_shared<const Mesh>(Mesh::Box());
}

}  // namespace engine
