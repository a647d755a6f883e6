#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Maulfin2 {

// The survival round's end panel: the round's score in coins (rounded to the nearest, halves to
// even, no minimum), paid as it opens, twice more for a watched ad, and its close goes home. The
// evolution round's loss panel (Reefgulp::FA_PanelLevelFailed) with these rules.
class QF_PanelLevelFailed {
 public:
  static int CoinOf(float score);
  static engine::GameObject& Build(engine::Transform* parent);
};

}  // namespace Maulfin2
