#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The jigsaw's keys and pieces over the player's preferences: up to three keys ("JigsawKeyCount",
// 3 for a new player), one more every hour from the first key spent ("KeyStartTime", absent while
// no refill runs), and the nine pieces "Item_0".."Item_8" (1 when uncovered). The prize is the
// first unowned creature of the jigsaw list.
//
// A wall clock set back never adds a key: time before the refill's start counts as none, and the
// keys stay within 0..3.
class JigsawModel {
 public:
  static constexpr int kMaxKeys = 3;
  static constexpr int kPieces = 9;
  static constexpr int kAdKeys = 2;
  static constexpr int kStarsForCompletion = 3;
  static constexpr std::int64_t kRefillSeconds = 3600;
  static constexpr const char* kKeyCountKey = "JigsawKeyCount";
  static constexpr const char* kKeyStartTimeKey = "KeyStartTime";

  static int KeyCount();
  // Stores n within 0..3 and raises onKeyCountUpdate.
  static void SetKeyCount(int n);
  static std::vector<std::function<void()>>& onKeyCountUpdate();

  // Adds the keys the hours since the refill's start have earned.
  static void CatchUp();
  // Seconds until the next key; 0 when no refill runs.
  static std::int64_t SecondsToNextKey();

  static bool IsUncovered(int piece);
  static bool AllUncovered();
  // Spends a key on a covered piece and uncovers it; false (nothing spent) when there is no key,
  // the piece is uncovered already or no prize creature is left.
  static bool UseKey(int piece);
  // The video: two keys, at most three.
  static void AddAdKeys();

  // The prize creature; 0 when none is left.
  static int GetCurrentProductId();
  // A completed jigsaw with a prize: the pieces are covered again, then the creature and three
  // free-pass stars are granted. False (nothing paid) otherwise.
  static bool Claim();
};
