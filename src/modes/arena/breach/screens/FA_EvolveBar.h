#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Reefgulp {

// A segment's two icons.
struct EvolveBarIcons {
  std::string spriteActive, spriteDeactive;
};

// The evolution bar of five segments, one per form: the segment being filled is the first whose
// end the fish count has not reached; its icon lights up, and the last segment's extra icon
// lights at the fifth form. Hidden until the round starts.
class FA_EvolveBar : public engine::Behaviour {
 public:
  static constexpr int evolveBarLength = 5;

  struct Segment {
    engine::Handle<engine::Image> fill, icon, extraIcon;
  };

  engine::Handle<engine::GameObject> content;
  std::vector<Segment> imgFillList;
  std::vector<EvolveBarIcons> evolveBarIcons;
  int numberOfFishToEvolve = 30;

  void UpdateEvolveBar(int score);
  // The segment a fish count fills and how full it is.
  static int SegmentOf(int score, int perForm);
  static float FillOf(int score, int perForm);
};

}  // namespace Reefgulp
