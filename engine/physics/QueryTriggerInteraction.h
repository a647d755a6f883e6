#pragma once

namespace engine {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
  UseGlobal,  // PhysicsWorld::queriesHitTriggers() (true by default)
  Ignore,
  Collide,
};

}  // namespace engine
