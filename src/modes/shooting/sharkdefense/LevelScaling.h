#pragma once

namespace wall_keep {

// How the level L makes the enemy stronger and faster and the gates larger.
struct LevelScaling {
  static constexpr int kBaseTowerHealth = 10;
  static constexpr float kBaseReleaseTick = 0.75f;

  // The enemy tower's health from a base health.
  static int EnemyTowerHealth(int level, int baseHealth = kBaseTowerHealth) {
    return level > 9 ? baseHealth + 30 : baseHealth + 3 * level;
  }
  // Seconds between the enemy tower's releases.
  static float EnemyReleaseTick(int level) {
    return level > 9 ? kBaseReleaseTick - 0.5f
                     : kBaseReleaseTick - 0.05f * static_cast<float>(level);
  }
  // What an enemy unit adds to its speed.
  static float EnemySpeedBonus(int level) {
    return level > 9 ? 2.0f : 0.2f * static_cast<float>(level);
  }
  // What a gate adds to the value it shows.
  static int GateBonus(int level) { return (level > 5 ? 1 : 0) + (level > 10 ? 1 : 0); }
};

}  // namespace wall_keep
