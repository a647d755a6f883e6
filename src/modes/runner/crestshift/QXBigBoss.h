#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The level boss's looks: every fourth level moves on to the next of three, over "BossNo1".
class QXBigBoss : public engine::Behaviour {
 public:
  static constexpr const char* kBossKey = "BossNo1";
  static constexpr const char* kCountKey = "TotalCount1";
  static constexpr int kBosses = 3;

  std::vector<engine::Handle<engine::GameObject>> _bosses;
  int levelNo = 0;
  int count = 0;

  // The stored boss number, moved on when the level starting is a fourth one; it stays within the
  // three looks (a damaged stored value starts again at the first).
  static int AdvanceBossNumber(int completedLevels, int& count);
  // The boss look to show for a stored number.
  static int BossIndex(int stored);

  void Start() override;
};

}  // namespace Quakestride
