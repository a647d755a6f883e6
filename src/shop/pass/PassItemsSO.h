#pragma once

#include <string>
#include <vector>

namespace TideBrawl::UI::FreePass::Scripts {

// The kinds of a free-pass reward.
enum class RewardType : int {
  RewardCoin = 1,
  RewardSpinWheel = 2,
  RewardPGBoardKey = 3,
  RewardJigsawPieces = 4,
  RewardProduct = 5,
};

const char* RewardTypeName(RewardType type);

// One step of the ladder: its VIP and free rewards and the stars that complete it.
struct PassItemInfo {
  int id = 0;
  RewardType vipKind = RewardType::RewardCoin;
  int vipAmount = 0;
  RewardType freeKind = RewardType::RewardCoin;
  int freeAmount = 0;
  int starTotal = 0;
};

// The free-pass ladder: twenty steps, rows "id,vipKind,vipAmt,freeKind,freeAmt,starTotal".
class PassItemsSO {
 public:
  // The ladder the game ships.
  static const std::vector<PassItemInfo>& Ladder();
  // Reads ladder rows; a malformed row (wrong field count, a non-number, an unknown kind, a star
  // total that does not rise) is skipped with a log line.
  static std::vector<PassItemInfo> Parse(const std::vector<std::string>& rows);
  // The coin icon (1..4) of an amount.
  static int CoinIconIndex(int amount);
};

}  // namespace TideBrawl::UI::FreePass::Scripts
