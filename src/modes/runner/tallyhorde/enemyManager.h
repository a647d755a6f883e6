#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// An enemy group standing on the road (this object is the holder of its members). It makes its
// members when it starts, and during a fight turns them to the crowd and sends the near ones at
// it. The end-of-line group's members are unseen and it holds the boss as its last child.
class enemyManager : public engine::Behaviour {
 public:
  static constexpr float kFormationHeight = -0.6f;
  // How fast the members run at the crowd during a fight.
  static constexpr float kRunSpeed = 2.0f;

  bool _isEol = false;
  int spawnAmmount = 3;
  engine::Handle<engine::Text> CounterTxt;
  std::function<engine::GameObject&(engine::Transform&parent)> stickMan, _boss;
  float DistanceFactor = 0.2f;
  float Radius = 2.4f;
  engine::Handle<engine::Transform> enemy;
  bool attack = false;

  void Start() override;
  void Update() override;

  void SpawnBoss();
  void FormatStickMan();
  void AttackThem(engine::Transform& enemyForce);
  void StopAttacking();
  void ShowCount(int count);

  // The members still able to fight (the boss is none of them).
  int FightersLeft() const;
  engine::Transform* FirstFighter() const;
  engine::Transform* boss() const { return boss_.get(); }

 private:
  void SetRun(bool run);
  engine::Handle<engine::Transform> boss_;
};
