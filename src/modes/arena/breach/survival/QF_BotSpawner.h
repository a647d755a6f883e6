#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Maulfin2 {

// The survival round's bot sharks, put in the sea when the round starts: the evolution round's
// bots without names on a leaderboard.
class QF_BotSpawner : public engine::Behaviour {
 public:
  int botAmount = 2;
  engine::Handle<engine::Transform> parentHolder;
  std::vector<engine::Vector3> positions;

  void Start() override;
  void Init();
  const std::vector<engine::Handle<engine::GameObject>>& bots() const { return bots_; }

 private:
  std::vector<engine::Handle<engine::GameObject>> bots_;
  bool spawned_ = false;
};

}  // namespace Maulfin2
