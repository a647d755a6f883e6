#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class enemyManager;

// The crowd: child 0 is the banner with the count, children 1 and up are the members. It moves
// the road under itself, takes gates (the count multiplied or added to), regroups after spikes and
// jumps, fights enemy groups one member for one member and fails when no member is left.
class PlayerManager : public engine::Behaviour {
 public:
  // No crowd grows past this many members; the banner then shows the members there are.
  static constexpr int kMaxMembers = 300;
  static constexpr float kRegroupSeconds = 0.8f;
  static constexpr float kFormationSeconds = 0.5f;
  static constexpr float kFormationHeight = -0.55f;
  static constexpr float kFightSpeed = 0.5f;
  static constexpr float kAfterFightSpeed = 2.0f;
  static constexpr float kReach = 1.5f;
  static constexpr int kRunParameter = engine::Animator::StringToHash("run");

  static PlayerManager* PlayerManagerInstance();

  int dummy = 1;
  bool unite = false;
  int numberOfStickmans = 0;
  int numberOfEnemyStickmans = 0;
  engine::Handle<engine::Text> CounterTxt;
  // The member template: a new member under the given parent.
  std::function<engine::GameObject&(engine::Transform& parent)> stickMan;
  float DistanceFactor = 0.2f;
  float Radius = 2.4f;
  bool gameState = false;
  float roadSpeed = 4;
  engine::Handle<engine::Transform> road;
  engine::Handle<engine::Transform> enemy;
  bool attack = false;
  // Members the crowd starts with.
  int startMembers = 1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void FormatStickMan();
  void MakeStickMan(int number);
  void MakeBannerDisable();
  void RoadSpeedZero() { roadSpeed = 0; }
  void RoadSpeedOne() { roadSpeed = 1; }
  // A member died on a spike or landed from a jump: regroup soon, or on the next frame.
  void RequestRegroup();
  void RequestFormation() { formationRequested_ = true; }

  // The members in play (children 1 and up that are not on their way out), in child order.
  std::vector<engine::Transform*> Members() const;
  int MemberCount() const { return static_cast<int>(Members().size()); }
  // Where member i (1 for the first) stands in the formation, in the crowd's frame.
  engine::Vector3 FormationPlace(int i) const;
  bool counting() const { return counting_; }

 private:
  void TakeGate(engine::GameObject& gate);
  void EnterSpike();
  void StartFight(engine::GameObject& enemyObject);
  void FightFrame(float dt);
  void EndFight(engine::Transform& enemyObject, enemyManager* group);
  void Lose();
  void CountFrame();
  void Regroup();
  void ShowCount(int count);
  void ResetMemberRotations();
  void SetRunning(bool run);
  enemyManager* Group() const;

  bool counting_ = false;
  bool countStarted_ = false;
  bool regroupPending_ = false;
  bool formationRequested_ = false;
  bool running_ = false;
};
