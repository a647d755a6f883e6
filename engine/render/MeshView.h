#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with the object's transform in one flat colour (a mesh renderer with a single
// coloured material).
class MeshView : public Component {
 public:
  MeshView() = default;
  explicit MeshView(const std::string& shape, Color c = Color::white());

  bool enabled = true;
  Color color = Color::white();
  // A highlight drawn round the model's outline in its own colour (the model keeps its colour).
  bool outline = false;
  Color outlineColor = Color::yellow();
  // Drawn in the pose of the nearest Animator above it (a creature's body); effects that only
  // ride along with a creature turn this off.
  bool followsPose = true;

  // Uses one of the shared placeholder shapes ("Box", "Sphere", "Cone", "Cylinder", "Fish", ...).
  void setShape(const std::string& shape);
  const std::string& shape() const { return shape_; }
  void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }

  bool isActiveAndEnabled() const;

 protected:
  void OnAttached() override;

 private:
  std::string shape_;
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
