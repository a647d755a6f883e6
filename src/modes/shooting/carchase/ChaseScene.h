#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Roadrush {

// Builds the car chase's two scenes: the menu "StartMenu" (a title and a Play button) and the
// chase "Roadrush" (the road, the player's car template, the chasers and obstacles that the
// spawner makes, the camera that follows the car, the score, timer, health and pause screens).
class ChaseScene {
 public:
  static constexpr int kGroundLayer = 8;

  static void BuildMenu(engine::Scene& scene);
  static void BuildChase(engine::Scene& scene);
  static engine::GameObject& PlayerCar();
  static engine::GameObject& ChaserCar();
  static engine::GameObject& RoadBlock();
};

}  // namespace Roadrush
