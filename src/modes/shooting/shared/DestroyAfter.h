#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Longsight {

// Destroys the object after `seconds` of game time, unless it is gone by then; timed by the tween
// hub, so it outlives whatever scheduled it.
void DestroyAfter(engine::GameObject& obj, float seconds);

}  // namespace Longsight
