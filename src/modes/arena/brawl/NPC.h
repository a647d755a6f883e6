#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"

namespace engine {
class GameObject;
class MeshView;
}  // namespace engine

namespace Tidebrawl {

class FastSwimAnim;
class GameManager;

// A prey of the arena: swims (or spins, or patrols) while the match runs, turns at the walls and
// panics when the player's creature touches it.
class NPC : public engine::Behaviour {
  // What each frame's swim reads first, at the front of the object (the frame pass prefetches it).
  engine::Handle<Tidebrawl::GameManager> manager_;  // the match this prey belongs to
  // An idle prey's turn for one frame, kept for the angle (the same at a steady frame rate).
  float turnAngle_ = 0;
  engine::Quaternion turn_;

 public:
  enum class VictimType {
    Surfer = 0,
    Swimmer_Male = 1,
    Swimmer_Female = 2,
    Idle = 3,
    Brindle = 4,
    Police = 5,
    Fish = 6
  };

  VictimType type = VictimType::Fish;
  float normalSpeed = 4.0f;
  float currentSpeed = 0.0f;
  float panicSpeed = 0.0f;
  float rotateSpeed = 0.25f;
  int randomDirection = 0;
  engine::Vector3 direction;
  bool flipped = false;
  bool isPanicked = false;
  engine::Handle<engine::GameObject> PanicUI, PanicTrail;
  engine::Handle<FastSwimAnim> fastSwimAnim;  // a swimmer's quicker stroke while it flees
  engine::Handle<engine::Animator> anim;      // a Brindle's, taken from its children
  static constexpr int PANIC_ANIM_ID = engine::Animator::StringToHash("isPaniced");
  std::vector<engine::Handle<engine::MeshView>> SMR;

  // A Brindle's animator shows it panicking.
  bool isPanicAnim() const;

  void UpdateSMR(bool state);
  void Flip();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine PanicTime();
  void ShowPanicMarker();
  bool Running() const;
};

}  // namespace Tidebrawl
