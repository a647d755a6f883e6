#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Maulfin2 {

// Puts together the survival round's scene "BreachSurvival": the Breach sea with its shoals,
// birds and jellyfish, victims swimming at the surface, the shark with its hunger bar, two bot
// sharks that come with the round's start, a tap-to-play button and the end panel's canvas.
class SurvivalBuilder {
 public:
  static constexpr const char* kScene = "BreachSurvival";
  static constexpr int kSceneBuildIndex = 21;

  struct Setup {
    int botAmount = 2;
    int shoalFish = 60;
    int victims = 6;
    int walkers = 2;  // bathers walking in the shallows (at most 2)
    int roamers = 3;  // fish roaming the bay that the bots watch
    int birds = 8, jellies = 4;
    float hunger = 60;  // the bar's start, of 100
    bool fishGroups = true;
    bool hunter = true;  // the hunting shark in its lair
  };

  static void Build(engine::Scene& scene, const Setup& setup);
  static void Build(engine::Scene& scene) { Build(scene, Setup{}); }
};

}  // namespace Maulfin2
