#pragma once

namespace Tidebrawl {

// The shipped numbers of the Brawl arena.
struct BrawlTuning {
  // Arena.
  static constexpr float kArenaHalfSize =
      100.0f;                                 // positions are clamped to [-100, 100] on x and z
  static constexpr float kWallInset = 97.0f;  // where the wall volumes start
  static constexpr int kDefaultBotCount = 4;
  static constexpr int kMaxBotCount = 21;  // the bot names there are
  static constexpr int kBotModelCount = 21;
  static constexpr int kDesiredFishAmount = 150;
  static constexpr float kPreySpawnRange = 70.0f;
  static constexpr float kWanderRadius = 150.0f;
  static constexpr float kResultDelay = 1.5f;
  static constexpr int kTargetFrameRate = 30;  // the home scene with its arena runs at 30 fps
  static constexpr int kReportActivityMaxGames = 15;

  // Player steering and dash.
  static constexpr float kPlayerSpeedFactor = 20.0f;
  static constexpr float kTapDelay = 0.2f;
  static constexpr float kSwipeThreshold = 10.0f;
  static constexpr float kBoostDuration = 0.3f;
  static constexpr float kBoostCooldown = 2.5f;
  static constexpr float kInitialFlipTimer = 0.75f;
  static constexpr float kFlipDelay = 5.0f;
  static constexpr float kAttackCooldown = 0.5f;
  static constexpr float kDisableBotDelay = 2.0f;
  static constexpr float kCameraPushSeconds = 1.0f;

  // Score and growth.
  static constexpr int kScoreEvery = 10;
  static constexpr int kPlayerGrowEvery = 40;
  static constexpr int kBotGrowEvery = 20;
  static constexpr int kBotGrowLimit = 221;
  static constexpr int kNoGrowthAboveScore = 45;
  static constexpr float kFirstGrowthScale = 1.05f;
  static constexpr float kGrowthStep = 0.15f;

  // Prey, boats and missiles.
  static constexpr float kPanicFactor = 2.5f;
  static constexpr float kPanicDelay = 4.0f;
  static constexpr float kIdleTurnsPerSecond = 0.25f;
  static constexpr float kMissileSpeed = 7.5f;
  static constexpr float kMissileLife = 2.0f;
  static constexpr float kMissileBlast = 0.2f;
  static constexpr float kFireDelay = 0.5f;
  static constexpr float kReloadDelay = 5.0f;
  static constexpr float kKnockBack = 3.0f;
  static constexpr float kKnockBackSeconds = 0.25f;
};

}  // namespace Tidebrawl
