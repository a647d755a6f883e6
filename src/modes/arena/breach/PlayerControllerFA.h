#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "src/modes/arena/breach/SharkLeap.h"

namespace engine {
class Animator;
class Camera;
class Collider;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Reefgulp {

class CameraShake;
class FloatingJoystick;
class Player;
class PlayerUI;
class Shark;
class TimeCounter;

// The player's shark of the evolution round, in the side view's y-z plane (x stays as placed).
// The first press starts the round; a short drag (under 150 px) swims straight on, a longer one
// steers with the floating joystick. Fish (+1) and birds (+5) make the score, fish alone the
// evolution: at 30, 60, 90, 120 and 150 fish it changes form, swims 0.5 faster and gains a heart;
// 5 s after the fifth form the round is won. A clock adds 5 s, a jellyfish shocks it for 2 s.
class PlayerControllerFA : public engine::Behaviour {
 public:
  static constexpr float kMaxDragDistance = 150.0f;
  static constexpr int kForms = 5;
  static constexpr const char* kNoBubbleTag = "DisableBubble";
  static constexpr float kMinY = -45, kMaxY = 28, kMaxZ = 149;
  static constexpr float kShockSpeed = 0.2f, kShockSeconds = 2.0f;
  static constexpr float kFinalWinDelay = 5.0f;
  static constexpr float kDeathResultDelay = 1.0f;
  static constexpr int kClockBonus = 5;

  engine::Handle<engine::Transform> visual;  // scaled as the shark grows
  engine::Handle<engine::GameObject> hitMaterialShown;
  bool isDead = false;
  std::vector<engine::Handle<Shark>> sharks;  // the forms, 0 the starting one
  engine::Handle<Shark> currentSahrk;
  int level = 1;
  float scale = 1.0f, scaleMultiplier = 0.2f, speed = 0.7f;
  engine::Vector2 mouseCurrentPos, mouseStartPos;
  float currentDragDistance = 0;
  float maxDragDistance = kMaxDragDistance;
  bool hasEvolved = false;
  engine::Handle<engine::GameObject> coinBar, target, tutorial, evolvedComplatePopUp;
  engine::Handle<engine::Text> coinText, titleText, completeText;
  engine::Handle<FloatingJoystick> fj;
  engine::Handle<PlayerUI> playerUI;  // the round's displays of this shark
  float count = 0;                    // the score: fish 1, bird 5
  float Zmovement = 0, Ymovement = 0;
  float joySpeed = 25.0f;
  bool started = false, canMove = false;
  // The leap out of the water at a "Jump" spot: up 12 units, then a fall under gravity back
  // below the spot, where steering comes back.
  SharkLeap leap{SharkLeap::Fall::Gravity};
  bool jumped = false;            // the first splash into the water has been shown
  bool isFlipping = false;        // the turn at a "Wall" runs
  engine::Vector3 moveDirection;  // the drag steering's heading, reset by a wall turn
  int FoodCount = 0;              // fish eaten
  engine::Handle<TimeCounter> timeCounter;
  // The bubbles drifting before the main camera, hidden while the shark is in a "DisableBubble"
  // volume (out of the water).
  engine::Handle<engine::GameObject> bubbleEffect;
  engine::Handle<CameraShake> cameraShake;  // on the main camera
  // The x-ray look of the shock: the skeleton flickers with the form shown, the sparks stay on.
  engine::Handle<engine::GameObject> skeleton, electricFX;
  static constexpr float kFlickerStep = 0.13f;
  // Raised with FoodCount after each fish.
  std::vector<std::function<void(int)>> onScoreUpdate;
  int numberOfFishToEvolve = 30;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // A shake of the main camera (magnitude, roughness, fade-in and fade-out seconds).
  void Shake(float magnitude, float roughness, float fadeIn, float fadeOut);

  // The bite: the current form's bite animation.
  void Attack();
  // Kills the shark once; the round is lost 1 s later.
  void Die();
  void RefreshScale();
  // The electric shock of a jellyfish: slow for 2 s, then back to the speed before it.
  void Electricuted();
  void HideProgressStrip();
  // Eating, as the trigger table does it (also for tests and bots' prey bookkeeping).
  void EatFish(engine::GameObject& fish);
  void EatBird(engine::GameObject& bird);
  void TakeClock(engine::GameObject& clock);

  int form() const { return form_; }
  PlayerUI* ui() const;
  Player* health() const;

 private:
  void StartSequence();
  void Leap();
  void Steer(bool pressedNow);
  void Clamp();
  void CheckForEvolve();
  void Evolve(int k);
  void Pop(const engine::Vector3& at, const std::string& text, int colour);
  engine::Routine WinAfterFinalForm();
  engine::Routine CheckResult();
  engine::Routine Shock(float restoreSpeed);
  void TimerEnded();
  void WarningStarted();
  void WarningStopped();

  int form_ = 0;
  int shocks_ = 0;
  float speedBeforeShock_ = 0;
};

}  // namespace Reefgulp
