/*
 * Keeps this object facing the main camera while the prey above it is panicked; the prey is looked
 * up once in Start.
 */
#include "src/modes/arena/brawl/LookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/modes/arena/brawl/NPC.h"

namespace Tidebrawl {

void LookAtCamera::Start() {
  if (NPC* npc = gameObject().GetComponentInParent<NPC>()) npc_ = npc->handle<NPC>();
}

void LookAtCamera::LateUpdate() {
  NPC* npc = npc_.get();
  if (!npc || !npc->isPanicked) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Transform& cam = camera->transform();
  // Looks along the camera's forward, not at its position, so the marker stays parallel to the
  // screen.
  transform().LookAt(transform().position() + cam.forward(), cam.up());
}

}  // namespace Tidebrawl
