#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Dunetrail {

class Player;

// The chase's vehicles in the order of the standings list.
class RaceManager : public engine::Behaviour {
 public:
  static RaceManager* Instance();

  std::vector<engine::Handle<Player>> players;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Dunetrail
