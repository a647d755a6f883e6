/*
 * Turns a shark's touch into one key: the first trigger entry by a tagged player object sets
 * collected_ before anything is credited, so another overlap before the object is gone counts for
 * nothing.
 */
#include "src/shop/keys/CollectableKey.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/keys/KeyManagerUI.h"

void CollectableKey::OnTriggerEnter(engine::Collider& other) {
  if (collected_) return;
  // The trigger fires for other objects too, and either tag is enough; an untagged visitor leaves
  // the key lying there.
  const auto& by = other.gameObject();
  if (!by.CompareTag("PlayerShark") && !by.CompareTag("Player")) return;
  collected_ = true;
  if (auto* bar = KeyManagerUI::Instance())
    bar->CollectKey();
  else
    PGBoard::addUnlockedKeysAmount(1);
  engine::GameObject::Destroy(gameObject());
}
