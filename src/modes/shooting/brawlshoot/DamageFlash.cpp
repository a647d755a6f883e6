/*
 * Recolours a body's meshes and counts down each frame until their saved colours return.
 */
#include "src/modes/shooting/brawlshoot/DamageFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"

namespace Stillfire {

void DamageFlash::Flash(engine::GameObject& body, float seconds) {
  // A hit during a flash must not save again, or the damage colour would be stored as the mesh's
  // own.
  if (saved_.empty())
    for (engine::MeshView* mesh : body.GetComponentsInChildren<engine::MeshView>(true)) {
      saved_.push_back({mesh->handle<engine::MeshView>(), mesh->color});
      mesh->color = kDamageColor;
    }
  left_ = seconds;
}

void DamageFlash::Update() {
  if (left_ <= 0) return;
  left_ -= engine::Process::Current().clock().deltaTime();
  if (left_ <= 0) Restore();
}

void DamageFlash::Restore() {
  // A mesh destroyed during the flash yields null and is skipped.
  for (const Saved& s : saved_)
    if (engine::MeshView* mesh = s.mesh.get()) mesh->color = s.color;
  saved_.clear();
}

}  // namespace Stillfire
