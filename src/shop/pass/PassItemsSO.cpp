/*
 * Turns the text rows of the pass ladder into typed steps. Ladder parses the shipped rows on its
 * first call and hands out the same list from then on. Parse checks a row completely before adding
 * it, so a bad row costs one step and a warning, not the whole ladder.
 */
#include "src/shop/pass/PassItemsSO.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <sstream>

namespace TideBrawl::UI::FreePass::Scripts {

namespace {

const std::vector<std::string>& ShippedRows() {
  static const std::vector<std::string> rows = {
      "1,1,100,1,20,5",     "2,1,100,2,1,10",       "3,1,100,1,40,20",    "4,1,100,3,2,30",
      "5,1,100,1,60,40",    "6,1,200,4,2,50",       "7,1,200,1,80,65",    "8,1,200,3,2,80",
      "9,1,200,1,100,105",  "10,5,2801,5,2817,120", "11,1,300,1,120,140", "12,1,300,2,1,160",
      "13,1,300,1,150,180", "14,1,300,4,2,200",     "15,1,300,1,200,230", "16,1,400,3,2,260",
      "17,1,400,1,300,290", "18,1,400,2,1,330",     "19,1,400,1,500,370", "20,5,2337,5,2819,420"};
  return rows;
}

// The number must fill the whole text: "12x" fails because parsing stops before the end, and an
// empty field or one too large for int fails as well.
bool ToInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The range is checked before the cast, so a new reward kind needs this upper bound raised too.
bool ToKind(int value, RewardType& kind) {
  if (value < 1 || value > 5) return false;
  kind = static_cast<RewardType>(value);
  return true;
}

}  // namespace

const char* RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::RewardCoin:
      return "RewardCoin";
    case RewardType::RewardSpinWheel:
      return "RewardSpinWheel";
    case RewardType::RewardPGBoardKey:
      return "RewardPGBoardKey";
    case RewardType::RewardJigsawPieces:
      return "RewardJigsawPieces";
    case RewardType::RewardProduct:
      return "RewardProduct";
  }
  return "RewardCoin";
}

const std::vector<PassItemInfo>& PassItemsSO::Ladder() {
  static const std::vector<PassItemInfo> ladder = Parse(ShippedRows());
  return ladder;
}

std::vector<PassItemInfo> PassItemsSO::Parse(const std::vector<std::string>& rows) {
  std::vector<PassItemInfo> ladder;
  for (const auto& row : rows) {
    std::vector<int> fields;
    std::stringstream stream(row);
    std::string field;
    bool ok = true;
    while (std::getline(stream, field, ',')) {
      int value = 0;
      ok = ok && ToInt(field, value);
      fields.push_back(value);
    }
    PassItemInfo info;
    // The field count is tested first, which keeps the indexing after it in bounds.
    // "1,1,100,1,20,5" gives step 1 with 100 VIP coins, 20 free coins and a total of 5 stars.
    ok = ok && fields.size() == 6 && ToKind(fields[1], info.vipKind) &&
         ToKind(fields[3], info.freeKind);
    if (ok) {
      info.id = fields[0];
      info.vipAmount = fields[2];
      info.freeAmount = fields[4];
      info.starTotal = fields[5];
      // The total is compared with the last row kept, not the last row read. After a kept total of
      // 20, a row with 20 is dropped and one with 30 passes.
      ok = info.vipAmount > 0 && info.freeAmount > 0 &&
           info.starTotal > (ladder.empty() ? 0 : ladder.back().starTotal);
    }
    if (!ok) {
      spdlog::warn("[pass] ladder row \"{}\" is malformed; skipped", row);
      continue;
    }
    ladder.push_back(info);
  }
  return ladder;
}

// Upper bounds are inclusive: 100 gives icon 1, 101 gives 2 and 500 gives 4. Amounts of 0 or less
// and those above 500 give 1.
int PassItemsSO::CoinIconIndex(int amount) {
  if (amount <= 0) return 1;
  if (amount <= 100) return 1;
  if (amount <= 200) return 2;
  if (amount <= 300) return 3;
  if (amount <= 500) return 4;
  return 1;
}

}  // namespace TideBrawl::UI::FreePass::Scripts
