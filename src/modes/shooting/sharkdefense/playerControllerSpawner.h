#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace wall_keep {

// The player's tower: while the finger is down it releases a small unit every 0.35 s, and every
// twentieth release is a big unit (its bar fills by a twentieth each release); dragging sideways
// moves the tower up to 2.5 to either side. It falls at 0 health.
class playerControllerSpawner : public engine::Behaviour {
 public:
  using UnitTemplate = std::function<engine::GameObject&()>;
  static constexpr int kReleasesPerBigUnit = 20;

  int health = 10;
  UnitTemplate minion, Bigminion;
  engine::Handle<engine::GameObject> destroyParticle, damageParticle, spawnObjectVisual;
  engine::Handle<engine::Image> fillImg;
  float minRotationAngle = -2.5f, maxRotationAngle = 2.5f;
  float rotationSpeed = 10.0f;
  float pathRotationSmoothing = 0.8f;
  float targetRotation = 0;
  bool started = false;
  bool spawnActive = false;
  double Timer = 0;
  float spawnDelay = 0.35f;

  // A unit reached the tower.
  void damage();
  int releases() const { return releases_; }

  void Start() override;
  void Update() override;

 private:
  void UpdateMouseInput();
  void UpdateMovement(float dt);
  void Release();
  void initPlayerMinions();
  void initPlayerBigMinions();
  void Fall();

  std::optional<float> lastMousePoint_;
  float deltaMousePositionX_ = 0;
  float baseX_ = 0;
  int barSteps_ = 0;  // releases since the last big unit, the bar's fill in twentieths
  int releases_ = 0;
  bool fallen_ = false;
};

}  // namespace wall_keep
