/*
 * Forwards layer names to the current physics world, which holds them, and builds bit masks from
 * the answers.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

int LayerMask::NameToLayer(const std::string& name) {
  return PhysicsWorld::Current().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
  return PhysicsWorld::Current().LayerName(layer);
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  PhysicsWorld::Current().SetLayerName(layer, name);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  std::uint32_t mask = 0;
  // Layers 0 and 4 give 1 | 16 = 17; a repeated name sets the same bit again.
  for (const std::string& n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace engine
