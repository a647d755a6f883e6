/*
 * Registers a light with the running process when it attaches, and reports whether it is active
 * and the unit direction it shines along.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Light::OnAttached() {
  if (Process::Running()) Process::Current().Get<RenderRegistry>().Add(*this);
}

bool Light::isActiveAndEnabled() const {
  return enabled && !pendingDestroy() && gameObject().activeInHierarchy();
}

Vector3 Light::direction() const {
  return transform().forward().normalized();
}

}  // namespace engine
