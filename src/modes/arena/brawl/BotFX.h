#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// One effect type of the pool: how to build it, how many to keep, and the kept objects.
struct BotFX {
  std::function<engine::GameObject&(engine::Transform* parent)> objectToPool;
  int amountToPool = 2;
  std::vector<engine::Handle<engine::GameObject>> pooledObjects;
};

}  // namespace Tidebrawl
