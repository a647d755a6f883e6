#pragma once

#include "engine/core/Behaviour.h"

// A board key lying in a mode's world: the player's shark ("PlayerShark" or "Player") picks it up
// once on entering its trigger; the key goes to the scene's key bar (or straight to the player's
// keys when the scene has none) and the pick-up disappears.
class CollectableKey : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  bool collected() const { return collected_; }

 private:
  bool collected_ = false;
};
