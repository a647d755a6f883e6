#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Tidebrawl {

class PlayerCanvas;
class VisualRotator;
class GameManager;
class Boat;

// The one controller of every Brawl creature: the player's (Human) and the bots (Bot). Steering by
// drag, the dash by double tap or swipe, the bots' wandering, the turn at the arena walls, and
// what happens on contact: eating prey, score and growth, fights decided by level, death by
// missile and ramming boats. Added at run time to a creature model whose first child is the
// visual (CreatureFactory).
class PlayerController : public engine::Behaviour {
 public:
  enum class PlayerType { Human = 0, Bot = 1 };

  // Identity and progress.
  PlayerType playerType = PlayerType::Human;
  std::string PlayerName;  // the bot's name (the player's label reads "You")
  int level = 1;
  int score = 0;
  int humanKillCount = 0;
  float scale = 1.0f;
  float speed = 0.0f;
  float radius = 0.0f;
  bool sizeUp = false;
  int scoreForFishVersion = 0;  // prey eaten
  int productID = 0;

  // Parts.
  engine::Handle<engine::GameObject> visuals;
  engine::Handle<PlayerCanvas> playerCanvas;
  engine::Handle<engine::Rigidbody> playerRigidbody;
  std::vector<engine::Handle<engine::Collider>> colliders;
  engine::Handle<VisualRotator> visualRotator;
  engine::Handle<engine::Animator> sharkAnim;  // the player's own; a bot's from its model
  engine::Handle<engine::GameObject> DashParticleFx, LevelUpFx, NPCKillFx;
  // A crown of the creature's own (the scene-wired second board shows it on its leader).
  engine::Handle<engine::GameObject> CrownFx;
  bool isCrownTweenPlaying = false;

  // Steering.
  engine::Vector3 deviation;
  float maxDragDistance = 40.0f;
  engine::Vector3 moveDirection{0, 0, 1};
  engine::Vector3 currentDirection{0, 0, 1};
  float sensitivity = 300.0f;
  float turnTreshold = 15.0f;
  engine::Vector3 mouseStartPosition, mouseCurrentPosition;
  engine::Quaternion targetRotation;
  float movementSmoothing = 0.0f;
  float rotationSmoothing = 0.0f;
  bool cameraInterPolation = false;

  // Wall turn.
  float Initialfliptimer = 0.75f;
  float fliptimer = 0.0f;
  bool isCollidingWall = false;
  bool isFlipped = false;
  bool isKilled = false;
  bool isflipping = false;
  engine::Vector3 flipdirection;

  // Dash.
  float originalSpeed = 0.0f;
  float dashSpeedMultiplier = 0.0f;
  bool dashCooldown = false;
  bool isDashing = false;
  bool singleTap = false;
  bool swiped = false;
  double timeForDoubleTap = 0.0;
  float tapDelay = 0.2f;
  engine::Vector2 fingerDown, fingerUp;
  int dashCount = 0;  // dashes started this match

  // Attack.
  bool canAttackFish = true;
  float lastFishAttacked = 0.0f;
  static constexpr int ATTACK_ANIM_ID = engine::Animator::StringToHash("Attack");  // a trigger
  static constexpr int DIED_ANIM_ID = engine::Animator::StringToHash("isDead");    // a bool

  // Applies the type's tuning and builds the effect children (once).
  void AssignValues();
  // Reverses the heading and ignores walls for 5 s.
  void ChangeDirection();
  void StopMovement();
  // Starts a dash unless one is running or the cooldown is on; true when it started.
  bool TryDash();

  // Score and growth.
  void AddScore(int amount);
  void CheckSize();
  void RefreshScale();
  void DisableCollider();

  // Back from a death: the kill effect, the visual upright, moving on along world forward, the
  // label shown again.
  void Respawn();
  // The scripted turn: back 3 on world z, the visual turned to the reverse of its first-frame
  // facing, then on along it (1 s).
  engine::Routine flipSequence();
  // Deactivates obj after delay seconds, when it still exists.
  engine::Routine DisableAfter(engine::Handle<engine::GameObject> obj, float delay);
  // The arena camera's field of view +3, +2, +1 degrees 0.03 s apart, then back.
  engine::Routine BoostCameraRoutine();
  // CrownFx spinning (a turn about y every 4 s, endlessly) / stopped, upright and hidden.
  void PlayCrownTween();
  void StopCrownTween();

  // The player's creature (not a bot).
  bool isHuman() const { return playerType == PlayerType::Human; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool MatchOver() const;
  void PlayerMovement();
  void ReadTaps(double now, bool pressed);
  void ReadSwipe();
  void Steer();
  // A bot's swim from its position this frame, and the turn of its visual toward its facing.
  void BotMovement(const engine::Vector3& from);
  void TurnVisuals(const engine::Quaternion& goal);
  // A bot's facing for its swim direction, kept while the direction keeps its bits.
  engine::Quaternion FacingFor(const engine::Vector3& direction);
  void WallTurnStep();
  void BuildFlipSequence();
  void OnWall();
  void EatPrey(engine::Collider& prey);
  void Fight(PlayerController& player);
  void KilledByMissile(engine::Collider& missile);
  void RamBoat(Boat& boat);
  void KnockBack();
  void SetLevelText();
  void Vibrate(int milliseconds) const;

  engine::Routine BoostRoutine();
  engine::Routine CooldownRoutine();
  engine::Routine WanderRoutine();
  engine::Routine FlipDelayRoutine();
  engine::Routine CameraPushRoutine();
  engine::Routine ShowFor(engine::Handle<engine::GameObject> fx, float seconds);
  engine::Routine DisableBot(engine::Handle<engine::GameObject> bot);
  void KillFXAction(PlayerController& on);
  void AfterKillFx();
  void DeathMagicCircleFX();

  engine::Vector3 facingDirection_;
  engine::Quaternion facing_;
  bool facingKnown_ = false;
  // The visual's last turn: its rotation before, the goal, the parent's rotation, the local
  // rotation it wrote and the smoothing (as bits).
  struct Turn {
    bool known = false;
    engine::Quaternion from, goal, parent, local;
    std::uint32_t smoothing = 0;
  } turn_;
  // The visual's transform as last turned: an address to prefetch, never read.
  const engine::Transform* visualPose_ = nullptr;
  bool builtFx_ = false;
  // The first frame's place and facing, and the paused turn built from them (the player's).
  engine::Vector3 startPosition_;
  engine::Vector3 startFacing_;
  engine::Tween flipseq;
  bool wasHeld_ = false;
  engine::RoutineRunner::Id boostId_ = 0;
  bool swipeBegun_ = false;  // the current touch began during the match
  mutable engine::Handle<Tidebrawl::GameManager> manager_;  // the match, found on first use
};

}  // namespace Tidebrawl
