/*
 * Turns the player's first touch into one point in the storage and removes the gem; without a
 * storage the gem still disappears.
 */
#include "src/modes/runner/fishrun/Gem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "src/modes/runner/fishrun/SoundManager.h"
#include "src/modes/runner/fishrun/StorageManager.h"

namespace Quakestride {

void Gem::OnTriggerEnter(engine::Collider& other) {
  if (taken_ || !other.gameObject().CompareTag("Player")) return;
  taken_ = true;
  SoundManager::Play(&SoundManager::DiamondCollect);
  // Collider and meshes go off at once, so the gem can be neither seen nor touched, whenever
  // Destroy takes the object away.
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->setEnabled(false);
  for (auto* mesh : gameObject().GetComponentsInChildren<engine::MeshView>()) mesh->enabled = false;
  if (StorageManager* storage = StorageManager::Instance()) storage->IncreasePoints(1);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Quakestride
