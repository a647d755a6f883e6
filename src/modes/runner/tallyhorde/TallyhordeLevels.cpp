/*
 * Describes the levels as plain data, which the scene builder turns into objects. Small helpers
 * fill only the fields their kind of piece uses and leave the rest at the defaults. Pieces are
 * listed in the order the crowd meets them, and in these tables the road runs 8 units past the
 * last one.
 */
#include "src/modes/runner/tallyhorde/TallyhordeLevels.h"

namespace {

using Kind = TallyhordeLevels::Piece::Kind;
using Piece = TallyhordeLevels::Piece;
using Gate = TallyhordeLevels::Gate;

Piece Gates(float z, Gate left, Gate right) {
  Piece p;
  p.kind = Kind::GatePair;
  p.z = z;
  p.left = left;
  p.right = right;
  return p;
}

Piece Across(Kind kind, float z, float x, float width) {
  Piece p;
  p.kind = kind;
  p.z = z;
  p.x = x;
  p.width = width;
  return p;
}

Piece Group(Kind kind, float z, int members) {
  Piece p;
  p.kind = kind;
  p.z = z;
  p.members = members;
  return p;
}

Piece Line(Kind kind, float z) {
  return Across(kind, z, 0, 0);
}

constexpr Gate Times(int n) {
  return {n, true};
}
// GateManager raises odd adding values, so Plus(5) reads and gives 6.
constexpr Gate Plus(int n) {
  return {n, false};
}

// Starting from one member, taking both multiplying gates gives 4 and then 12 before the group of
// 3; both adding gates give 3 and then 7.
TallyhordeLevels::Level First() {
  return {{Gates(10, Times(4), Plus(2)), Gates(20, Times(3), Plus(4)),
           Group(Kind::EnemyGroup, 30, 3), Gates(40, Plus(5), Times(2)),
           Across(Kind::Spike, 48, 1.3f, 2.4f), Across(Kind::Jump, 55, 0, 3.0f),
           Line(Kind::FinishLine, 62), Group(Kind::EndOfLine, 65, 5), Line(Kind::LevelEnd, 74)},
          82};
}

TallyhordeLevels::Level Second() {
  return {
      {Gates(10, Plus(10), Times(2)), Group(Kind::EnemyGroup, 20, 8), Gates(30, Times(3), Plus(6)),
       Across(Kind::Spike, 38, -1.3f, 2.4f), Group(Kind::EnemyGroup, 45, 12),
       Gates(54, Times(2), Plus(8)), Across(Kind::Jump, 60, 0, 3.0f), Line(Kind::FinishLine, 66),
       Group(Kind::EndOfLine, 69, 10), Line(Kind::LevelEnd, 80)},
      88};
}

TallyhordeLevels::Level Third() {
  return {{Gates(10, Times(3), Plus(6)), Gates(18, Times(2), Plus(10)),
           Across(Kind::Spike, 26, 0, 1.2f), Group(Kind::EnemyGroup, 32, 10),
           Gates(42, Times(4), Plus(20)), Group(Kind::EnemyGroup, 50, 25),
           Across(Kind::Jump, 58, 0, 3.0f), Line(Kind::FinishLine, 64),
           Group(Kind::EndOfLine, 67, 15), Line(Kind::LevelEnd, 78)},
          86};
}

}  // namespace

// The index is not checked against kSceneCount: 5 gives "Tallyhorde5", for which For returns the
// first level.
std::string TallyhordeLevels::SceneName(int index) {
  return index <= 0 ? std::string("Tallyhorde") : "Tallyhorde" + std::to_string(index);
}

TallyhordeLevels::Level TallyhordeLevels::For(const std::string& scene) {
  if (scene == SceneName(1)) return Second();
  if (scene == SceneName(2)) return Third();
  return First();
}
