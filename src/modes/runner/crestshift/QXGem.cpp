/*
 * Collects a gem when the player touches it: plays the sound, hides the gem and adds one point to
 * the wallet. The object itself stays in the level with its collider and meshes off, and taken_
 * keeps a second contact from counting.
 */
#include "src/modes/runner/crestshift/QXGem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "src/modes/runner/crestshift/QXSoundManager.h"
#include "src/modes/runner/crestshift/QXStorageManager.h"

namespace Quakestride {

void QXGem::OnTriggerEnter(engine::Collider& other) {
  if (taken_ || !other.gameObject().CompareTag("Player")) return;
  taken_ = true;
  QXSoundManager::Play(&QXSoundManager::DiamondCollect);
  if (auto* own = gameObject().GetComponent<engine::Collider>()) own->setEnabled(false);
  for (auto* look : gameObject().GetComponentsInChildren<engine::MeshView>()) look->enabled = false;
  if (QXStorageManager* wallet = QXStorageManager::Instance()) wallet->IncreasePoints(1);
}

}  // namespace Quakestride
