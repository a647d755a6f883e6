#pragma once

#include <string>
#include <vector>

// The crowd runner's three fixed levels, one a scene: what stands on each road and where.
class TallyhordeLevels {
 public:
  static constexpr int kSceneCount = 3;
  static constexpr int kFirstBuildIndex = 120;

  struct Gate {
    int value = 2;
    bool multiply = false;
  };
  struct Piece {
    enum class Kind { GatePair, Spike, Jump, EnemyGroup, FinishLine, EndOfLine, LevelEnd };
    Kind kind = Kind::GatePair;
    float z = 0;       // distance down the road
    float x = 0;       // centre across the road (spikes, jump pads)
    float width = 0;   // across the road (spikes, jump pads)
    Gate left, right;  // a gate pair
    int members = 0;   // an enemy group
  };
  struct Level {
    std::vector<Piece> pieces;
    float roadLength = 90;
  };

  // "Tallyhorde", "Tallyhorde1", "Tallyhorde2".
  static std::string SceneName(int index);
  // The layout of a scene; the first level's for a name that is none of them.
  static Level For(const std::string& scene);
};
