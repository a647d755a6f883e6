/*
 * Ties a component to a shared mesh and enters it in the render registry on attachment, provided a
 * process is running; it counts as active only while it has a mesh.
 */
#include "engine/render/MeshView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

MeshView::MeshView(const std::string& shape, Color c) : color(c) {
  setShape(shape);
}

void MeshView::OnAttached() {
  if (Process::Running()) Process::Current().Get<RenderRegistry>().Add(*this);
}

void MeshView::setShape(const std::string& shape) {
  shape_ = shape;
  mesh_ = Mesh::Shared(shape);
}

bool MeshView::isActiveAndEnabled() const {
  return enabled && mesh_ && !pendingDestroy() && gameObject().activeInHierarchy();
}

}  // namespace engine
