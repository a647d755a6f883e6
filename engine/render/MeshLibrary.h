#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// The run's shared meshes by shape name, built on first use (a process singleton): the basic
// solids ("Box", "Cube", "Sphere", "Cone", "Cylinder"), flat ones ("Quad", "Plane", "Disc",
// "Annulus", the ground "Zone"), the "Streaks" and "Burst" effects and the sea creatures of
// CreatureMeshes.
class MeshLibrary {
 public:
  std::shared_ptr<const Mesh> Get(const std::string& shape);
  // Builds a fresh mesh of the shape; an unknown shape gives the box.
  static std::shared_ptr<const Mesh> Build(const std::string& shape);
  static bool Known(const std::string& shape);

 private:
  std::map<std::string, std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace engine
