#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiEvent.h"
#include "src/modes/runner/crestshift/QXEType.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Quakestride {

class QXController;
class QXGameManager;
class QXGates;
class QXGoForward;

// The rules of the transform runner's creature: its form, taken at form gates, decides what every
// obstacle does to it (pass, break through, climb, die or fail at once); the finish slows the game
// while the tap meter fills, and the boss contact sets how many finale walls the boss takes.
class QXCollsion : public engine::Behaviour {
 public:
  using Etype = QXEType;
  // The boss's wall limit for a tap meter fill; exactly half keeps the current one.
  static int WallLimitFor(float fill, int current);

  std::vector<engine::Handle<engine::GameObject>> EvolveModels;
  int _defaultIndex = 0;
  int index = 0;
  int Index = 0;
  QXEType _etype = QXEType::Default;
  float _evolveAmmount = 0.3f;
  bool StartTapRoutine = false;
  float _userTapIncrement = 0.1f;
  float _tapDecrement = 0.5f;
  engine::Handle<engine::Rigidbody> _rb;
  engine::Handle<QXGoForward> _goforwardScript;
  engine::Handle<QXController> c;
  engine::Vector3 Startpos;
  // Where the carried boss rides, in the creature's frame (x forward).
  engine::Vector3 carriedBoss{2.4f, 0, 0};

  engine::UiEvent<> OnFishGateCollsion, OnFlyGateCollsion, OnSpeedBoost, OnEolEvent;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The death: the warning now (slowing the creature and fading the screen red), the failure
  // after the fade.
  void DeathRoutine(float time);
  // The failure without warning: the creature stops and the level fails.
  void InstantFail();
  // Wears model `model` (variant `child`) with a pulse.
  void EvolveSystem(int model, int child);
  // Takes the form of a gate of the given kind (what passing a gate does to the creature).
  void TakeForm(QXEType form, QXERoadType road);
  void CheckTapPower();
  // A press of the tap meter (the mouse this frame or the held key).
  void TapMeterFrame(bool pressed, float unscaledDt);
  void ScaleNormal(float ammount);

 private:
  QXGameManager* Manager() const;
  void Gate(QXGates& gate);
  void Finish(engine::Collider& finish);
  void BossContact(engine::Collider& grip);
  void Obstacle(engine::Collider& other, bool survives, bool instant);
  void Climb(bool up);
  void Ramp(engine::Collider& ramp);
  void SetKinematic(bool kinematic);
  engine::GameObject* CurrentModel() const;
  int failListener_ = 0;
  bool carrying_ = false;
};

}  // namespace Quakestride
