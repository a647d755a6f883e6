/*
 * Counts the public timer down by each frame's delta and destroys the owning object at zero or
 * below.
 */
#include "src/shell/widgets/DestroyObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"

void DestroyObj::Update() {
  timer -= engine::Process::Current().clock().deltaTime();
  if (timer <= 0) engine::GameObject::Destroy(gameObject());
}
