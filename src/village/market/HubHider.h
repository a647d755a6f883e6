#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// What a village screen over the home hides while it is open, and gives back as it was when it
// closes: the hub's buttons and creatures, the arena's start bar above them and the team page's
// empty-slot signs, which would otherwise show through the screen or cover it.
class HubHider {
 public:
  // Hides them; again after something (a purchase) has brought the hub back. Only what was shown
  // is hidden and later restored.
  void Cover();
  // Restores what Cover hid and shows the hub again.
  void Uncover();

 private:
  void Hide(engine::GameObject* object);
  std::vector<engine::Handle<engine::GameObject>> hidden_;
};
