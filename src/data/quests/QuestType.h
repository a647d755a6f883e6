/*
 * Gives each kind of quest the fixed number that quest_info.quest_type stores.
 */
#pragma once

// Kinds of quest (quest_info.quest_type).
enum class QuestType {
  Unlockshark = 101,
  OpenChest = 102,
  BrawlModeKillBot = 103,
  Score = 104,
  SnipeModeKill = 105,
  BrawlLevelComplete = 106,
  SniperLevelComplete = 107,
  WatchAd = 108,
};
