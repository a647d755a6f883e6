#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

// Lays the BrawlShoot arena's pick-ups when the scene starts: 7 to 10 of them at distinct places
// drawn from powerUpPoints, one of each of the first six templates and then random templates.
class PowerUpSpawner : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Vector3 at)>;
  static constexpr int kFixedTemplates = 6;
  static constexpr int kLeast = 7, kMost = 10;

  std::vector<engine::Vector3> powerUpPoints;
  std::vector<Template> powerUps;

  // Shuffles the places in place (each entry swapped with a random one from it to the end).
  static void randomizeList(std::vector<engine::Vector3>& list);
  // The templates' indexes for n pick-ups: the first six in order, then random ones.
  static std::vector<int> Pick(int n, int templates);

  void Start() override;
};
