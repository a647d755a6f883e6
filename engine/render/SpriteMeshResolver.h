#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// A sprite drawn from a model instead of art: the mesh, its colour and the stretch of its axes.
struct SpriteMesh {
  std::shared_ptr<const Mesh> mesh;
  Color color = Color::white();
  Vector3 stretch = Vector3::one();
};

// Tells which sprite names the UI draws as a picture of a model (the game registers its own at
// start-up, see SpritePictures). A name it does not know answers nullopt and keeps its usual look.
class SpriteMeshResolver {
 public:
  virtual ~SpriteMeshResolver() = default;
  virtual std::optional<SpriteMesh> Resolve(const std::string& sprite) = 0;
};

}  // namespace engine
