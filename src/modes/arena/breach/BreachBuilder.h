#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Reefgulp {

class FloatingJoystick;

// Puts together the evolution round's scene "ReefgulpIO": a stretch of sea seen from the side,
// the player's shark with its six forms, two bot sharks, shoals of fish, birds over the water,
// clocks and jellyfish, the round's HUD with the joystick, and the end-screen canvas.
class BreachBuilder {
 public:
  static constexpr int kPreyLayer = 12;
  static constexpr int kZoneLayer = 13;  // triggers only the sharks meet
  static constexpr float kSeaTop = 28, kSeaBottom = -45, kSeaEnd = 149;

  // Scene values of the round.
  struct Setup {
    int gameDuration = 30;
    int botAmount = 2;
    int birds = 8, clocks = 3, jellies = 4;
    int healthPickUps = 2;    // hearts at fixed spots of the deep (at most 2)
    int shoalFish = 60;       // fish a shoal brings
    bool sceneSharks = true;  // the cruiser and the hunter in its lair
  };

  static void Build(engine::Scene& scene, const Setup& setup);
  static void Build(engine::Scene& scene) { Build(scene, Setup{}); }
  static void SetUpLayers();

  // The sea's dwellers, each with its tag, collider and look.
  static engine::GameObject& MakeFish(engine::Transform* parent);
  static engine::GameObject& MakeBird(engine::Transform* parent);
  static engine::GameObject& MakeClock(engine::Transform* parent);
  static engine::GameObject& MakeJelly(engine::Transform* parent);
  static engine::GameObject& MakeHealthPickUp(engine::Transform* parent);
  static engine::GameObject& MakeKey(engine::Transform* parent);
  // The sea with its floor, surface and walls; the side-on camera following the shark; the
  // floating joystick over a HUD. Shared by both rounds' scenes.
  static void MakeSea(engine::Transform* parent);
  static engine::GameObject& MakeCamera(engine::Transform& player);
  static FloatingJoystick& MakeJoystick(engine::Transform* hud);
  // Buoys bobbing and a boat going up and down the bay, on the surface.
  static void MakeSurfaceLife(engine::Transform* parent);
  // Small fish ("Fish") wandering in the blue behind the shark's lane.
  static void MakeDeepLife(engine::Transform* parent, int fish);
  // The shock's x-ray skeleton (under the shark's visual) and its sparks, both off.
  static void MakeShockLook(engine::GameObject& shark, engine::GameObject& visual,
                            engine::Handle<engine::GameObject>& skeleton,
                            engine::Handle<engine::GameObject>& sparks);
  // A round of numbered waypoints ("Reef-0" ...) in the middle water, swum by golden fish.
  static void MakeReefRound(engine::Transform* parent, int fish);
  // A shark cruising a leg back and forth, swallowing the prey in its way.
  static engine::GameObject& MakeCruiser(engine::Transform* parent, engine::Vector3 at);
  // The hunter in its lair at the deep's left end: coming in arms it, and its strike ends the
  // hunted shark (the survival round's hunter also ends the round).
  static engine::GameObject& MakeHunter(engine::Transform* parent, engine::Transform& prey,
                                        bool survival);
  // The shoal template of the spawn manager.
  static engine::GameObject& MakeShoal(engine::Transform* parent, int fish);
};

}  // namespace Reefgulp
