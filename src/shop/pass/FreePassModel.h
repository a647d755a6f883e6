#pragma once

#include <cstdint>
#include <string>

#include "src/shop/pass/PassItemsSO.h"

// The free pass's season and claims over the player's preferences: the season start
// ("KeyStartTimeSessionPass", 15 days), the stars ("StarCountKey") and the claims of each step
// ("Free"+id, "Vip"+id set to 1).
//
// A claim is marked before its reward is credited, so a step pays once (or, when the process dies
// between the two, not at all). A wall clock set back neither ends nor stretches a season: time
// before its start counts as none, and the time left shown never exceeds the 15 days.
class FreePassModel {
 public:
  static constexpr std::int64_t kSeasonSeconds = 1296000;
  static constexpr const char* kSeasonStartKey = "KeyStartTimeSessionPass";
  static constexpr int kCoins = 1;
  static constexpr int kJigsawMaxKeys = 3;
  static constexpr const char* kJigsawKeyCount = "JigsawKeyCount";
  // Coins in place of a creature the player already owns.
  static constexpr int kOwnedCreatureCoins = 200;

  using PassItemInfo = TideBrawl::UI::FreePass::Scripts::PassItemInfo;
  using RewardType = TideBrawl::UI::FreePass::Scripts::RewardType;

  // Starts a season when none runs; ends an expired one (stars and claims back to 0, no season
  // running until the next call). True when a season was ended.
  static bool EnsureSeason();
  // The time left of the running season, 0 once it is over (the full 15 days when none runs).
  static std::int64_t SeasonSecondsLeft();
  // "{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s".
  static std::string FormatCountdown(std::int64_t seconds);

  // The step's fill (0..1) for a star count: its own share of the ladder.
  static float Fill(int index, int stars);
  static bool Reached(int index, int stars);
  // The first step not reached (the ladder's size when all are).
  static int FirstUnfinished(int stars);
  static int TotalStars();

  static bool IsClaimed(int id, bool vip);
  // A reached, unclaimed step: marks it and credits its reward in one step. False (nothing paid,
  // nothing marked) otherwise.
  static bool Claim(int index, bool vip);
  // Credits a reward; false when the wallet change was not kept.
  static bool Grant(RewardType kind, int amount);
};
