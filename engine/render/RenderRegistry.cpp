/*
 * Keeps weak references to render components, so registering one does not keep it alive. Each
 * query walks its list, prunes it and returns plain pointers that own nothing.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Live(std::vector<std::weak_ptr<T>>& list) {
  std::vector<T*> out;
  out.reserve(list.size());
  std::erase_if(list, [&out](const std::weak_ptr<T>& w) {
    auto p = w.lock();
    // A component waiting to be destroyed is hidden from the result but stays listed; it is erased
    // once destroyed or expired.
    if (!p || p->destroyed() || p->pendingDestroy()) return !p || p->destroyed();
    out.push_back(p.get());
    return false;
  });
  return out;
}

template <class T>
std::weak_ptr<T> WeakOf(T& c) {
  // The component must already be owned by a shared_ptr here, so it cannot register from its own
  // constructor.
  return std::static_pointer_cast<T>(c.shared_from_this());
}

}  // namespace

void RenderRegistry::Add(Camera& camera) {
  cameras_.push_back(WeakOf(camera));
}
void RenderRegistry::Add(MeshView& view) {
  views_.push_back(WeakOf(view));
}
void RenderRegistry::Add(Light& light) {
  lights_.push_back(WeakOf(light));
}

std::vector<Camera*> RenderRegistry::cameras() {
  return Live(cameras_);
}
std::vector<MeshView*> RenderRegistry::meshViews() {
  return Live(views_);
}
std::vector<Light*> RenderRegistry::lights() {
  return Live(lights_);
}

}  // namespace engine
