#pragma once

#include "src/modes/arena/brawl/BrawlTuning.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Tidebrawl {

class GameManager;

// What an arena is built with (the scene values of the Brawl arena).
struct ArenaSetup {
  int botCount = BrawlTuning::kDefaultBotCount;
  int preyCount = BrawlTuning::kDesiredFishAmount;
  int smallBoats = 2;
  int policeBoats = 1;
  int policeZones = 2;
  int fxPoolSize = 3;  // objects per pooled effect type
};

// Builds the Brawl arena into a scene: the match, map and bot managers, the wander points, the
// prey spawner, the effect pool, the walls, boats and police zones, the underwater map, the game
// camera and a light. The home scene's "Main Camera", when there is one, is the UI camera that the
// match start switches off.
class ArenaBuilder {
 public:
  // Layers of the arena's colliders.
  static constexpr int kPreyLayer = 8;
  static constexpr int kHullLayer = 9;
  static constexpr int kBoatLayer = 10;
  static constexpr int kZoneLayer = 11;

  static engine::GameObject& Build(engine::Scene& scene, const ArenaSetup& setup = {});
  // The arena's layer rules (prey ignore prey; hulls meet only boats ...).
  static void SetUpLayers();

  // Templates.
  static engine::GameObject& MakePrey(int victimType, engine::Transform* parent);
  static engine::GameObject& MakeMissile();
  static engine::GameObject& MakeBoat(bool small, engine::Transform* parent);
  // The board key lying in the arena: a golden key spinning flat over a ring on the floor, picked
  // up once by the player's creature (the shop's CollectableKey).
  static engine::GameObject& MakeKey(engine::Transform* parent);

 private:
  static void MakeWalls(engine::Transform* parent);
  static void MakeZone(engine::Transform* parent, float x, float z);
  static void MakeCameras(engine::Scene& scene, engine::GameObject& manager);
  // The arena's second ranking (out of sight) with the counters it carries; it lists the round's
  // creatures when the match start has made them.
  static void MakeSecondBoard(engine::Transform* parent, GameManager& manager);
  // The rim decorations under the underwater map, one shown at random per match.
  static void MakeEnvironments(engine::GameObject& map);
};

}  // namespace Tidebrawl
