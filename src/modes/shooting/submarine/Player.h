#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class AudioSource;
class GameObject;
class SplineFollower;
}  // namespace engine

namespace Dunetrail {

class CameraController;
class GameManager;

// One vehicle of the chase, the player's or the enemy's: its health, its reactions to gun hits and
// rams, its death and the end of the chase it brings.
class Player : public engine::Behaviour {
 public:
  enum class PlayerType { Human = 0, Bot = 1 };
  static constexpr float kDefaultFollowSpeed = 45.0f;

  PlayerType playerType = PlayerType::Human;
  std::string playerName;
  int health = 3;
  int killCount = 0;
  float followSpeed = kDefaultFollowSpeed;
  bool isDead = false;

  engine::Handle<engine::SplineFollower> splineFollower;
  engine::Handle<CameraController> cameraController;
  // The collider on the enemy's model, off while it rams.
  engine::Handle<engine::GameObject> modelCollider;
  engine::Handle<engine::GameObject> explosionFx, hitFX, smokePuffFX;
  // The vehicle's engine hum (from its start until it is wrecked) and its siren (the chase; a
  // vehicle may have none).
  engine::Handle<engine::AudioSource> playerAudio, sirenSource;

  bool isHuman() const { return playerType == PlayerType::Human; }
  int totalHealth() const { return totalHealth_; }
  // The fatal hit has been taken: the death animation runs, or the vehicle is dead.
  bool isDying() const { return dying_ || isDead; }
  float currentFollowSpeed() const;
  engine::Transform* visualRoot() const { return visualRoot_.get(); }

  // One point of damage from the gun, with the body part that breaks away (none when used up).
  void TakeDamage(engine::Transform* bodyPart);
  // The impact of a ram, run on the enemy: the player's vehicle takes the damage.
  void DealDamage();
  // One point of damage to this vehicle.
  void CrumbleRandomParts();
  // The vehicle is finished: the chase ends with its outcome.
  void Dead();
  void StopAudio();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowHealth();
  void ShakeModel();
  // The explosion, the rise, roll and slide of the model, and Dead() 1.5 s after it.
  void Die();
  GameManager* Manager() const;

  engine::Handle<engine::Transform> visualRoot_;
  int totalHealth_ = 3;
  float speed_ = kDefaultFollowSpeed;
  bool isRaceStarted_ = false;
  bool dying_ = false;
};

}  // namespace Dunetrail
