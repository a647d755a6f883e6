/*
 * Decides when a pass season starts and ends, how far each ladder step is filled, and what a claim
 * pays. Everything lasting is in the preferences, so the functions are static and hold no state
 * between calls. EnsureSeason moves the season on and must run before stars or claims are relied
 * on; Claim calls it itself, then checks the step, marks it and hands the payment to Grant.
 */
#include "src/shop/pass/FreePassModel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/spin/PanelSpinWheel.h"

namespace {

using TideBrawl::UI::FreePass::Scripts::PassItemsSO;

std::int64_t Now() {
  return engine::Process::Current().clock().NowUnix();
}

// The key uses the step's id, not its place in the ladder: id 3 gives "Free3" and "Vip3". Ids must
// therefore be distinct, and changing one detaches the step from claims already saved.
std::string ClaimKey(int id, bool vip) {
  return (vip ? "Vip" : "Free") + std::to_string(id);
}

// Null for an index outside the ladder, which the callers turn into a zero fill, "not reached" or
// a refused claim.
const FreePassModel::PassItemInfo* Step(int index) {
  const auto& ladder = PassItemsSO::Ladder();
  if (index < 0 || index >= static_cast<int>(ladder.size())) return nullptr;
  return &ladder[index];
}

}  // namespace

bool FreePassModel::EnsureSeason() {
  const std::int64_t now = Now();
  // The first call only records the start and returns false, since no season has ended.
  if (!engine::PlayerPrefs::HasKey(kSeasonStartKey)) {
    engine::PlayerPrefs::SetInt(kSeasonStartKey, static_cast<int>(now));
    return false;
  }
  // With a start of 1000000, the season still runs at 2295999 (1295999 seconds gone) and is over
  // at 2296000.
  const std::int64_t start = engine::PlayerPrefs::GetInt(kSeasonStartKey, 0);
  // A clock set back before the season's start counts no time at all.
  if (start > now || now - start < kSeasonSeconds) return false;
  // Stars, claim marks and the start key are wiped in one PlayerStep: leftover stars beside
  // cleared marks would let the same steps be claimed again.
  const bool kept = db::PlayerStep::Run("the new free-pass season was not saved in", [] {
    PanelFreePass::SetStarCount(0);
    // Only ids in the current ladder are cleared, so the claim mark of a step taken out of the
    // ladder stays in the preferences.
    for (const auto& step : PassItemsSO::Ladder()) {
      engine::PlayerPrefs::SetInt(ClaimKey(step.id, false), 0);
      engine::PlayerPrefs::SetInt(ClaimKey(step.id, true), 0);
    }
    // The next opening of the pass starts the next season.
    engine::PlayerPrefs::DeleteKey(kSeasonStartKey);
    return true;
  });
  if (!kept) return false;
  spdlog::info("[pass] the season ended: stars and claims back to 0");
  return true;
}

std::int64_t FreePassModel::SeasonSecondsLeft() {
  if (!engine::PlayerPrefs::HasKey(kSeasonStartKey)) return kSeasonSeconds;
  const std::int64_t start = engine::PlayerPrefs::GetInt(kSeasonStartKey, 0);
  // Without the upper bound a clock set back by a day would show 16 days; the lower one keeps an
  // ended season at 0 instead of negative.
  return std::clamp<std::int64_t>(start + kSeasonSeconds - Now(), 0, kSeasonSeconds);
}

std::string FreePassModel::FormatCountdown(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  char text[48];
  // Days are not wrapped, the smaller units are: 90061 seconds gives "01d:01h:01m:01s", and a full
  // season "15d:00h:00m:00s".
  std::snprintf(text, sizeof text, "%02lldd:%02lldh:%02lldm:%02llds",
                static_cast<long long>(seconds / 86400),
                static_cast<long long>(seconds / 3600 % 24),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

// Measures stars from the previous step's total. With totals 5 and 12, 8 stars fill step 0
// completely and step 1 to (8 - 5) / 7, about 0.43.
float FreePassModel::Fill(int index, int stars) {
  const auto* step = Step(index);
  if (!step) return 0;
  const int previous = index == 0 ? 0 : Step(index - 1)->starTotal;
  const int share = step->starTotal - previous;
  // Two steps with the same total leave no share to divide by, so the step counts as full.
  if (share <= 0) return 1;
  return std::clamp(static_cast<float>(stars - previous) / static_cast<float>(share), 0.0f, 1.0f);
}

bool FreePassModel::Reached(int index, int stars) {
  const auto* step = Step(index);
  return step && stars >= step->starTotal;
}

int FreePassModel::FirstUnfinished(int stars) {
  const int count = static_cast<int>(PassItemsSO::Ladder().size());
  for (int i = 0; i < count; ++i)
    if (!Reached(i, stars)) return i;
  return count;
}

int FreePassModel::TotalStars() {
  const auto& ladder = PassItemsSO::Ladder();
  // The last step's total stands for the whole ladder, which holds as long as totals rise from
  // step to step.
  return ladder.empty() ? 0 : ladder.back().starTotal;
}

bool FreePassModel::IsClaimed(int id, bool vip) {
  return engine::PlayerPrefs::GetInt(ClaimKey(id, vip), 0) == 1;
}

bool FreePassModel::Claim(int index, bool vip) {
  // Must come before the checks: when a season has run out this sets the stars to 0, so a claim
  // tapped on an old screen is judged by the new count.
  EnsureSeason();
  const auto* step = Step(index);
  if (!step || !Reached(index, PanelFreePass::StarCount()) || IsClaimed(step->id, vip))
    return false;
  // The claim mark and its reward together.
  return db::PlayerStep::Run("the free-pass claim was not saved in", [&] {
    engine::PlayerPrefs::SetInt(ClaimKey(step->id, vip), 1);
    // Grant's result is what the step returns, so a refused credit makes the claim fail instead of
    // passing as paid.
    return Grant(vip ? step->vipKind : step->freeKind, vip ? step->vipAmount : step->freeAmount);
  });
}

bool FreePassModel::Grant(RewardType kind, int amount) {
  switch (kind) {
    case RewardType::RewardCoin:
      if (!ResourcesData::sharedManager().AddResource(kCoins, amount, true)) return false;
      break;
    case RewardType::RewardSpinWheel:
      // The amount plays no part here: the step unlocks the free spin once whatever the table
      // says.
      PanelSpinWheel::UnlockFreeSpin();
      break;
    case RewardType::RewardPGBoardKey:
      PGBoard::addUnlockedKeysAmount(amount);
      break;
    case RewardType::RewardJigsawPieces:
      // A missing count reads as the full 3 keys, so a grant to a player with no saved count still
      // gives 3. Otherwise the sum is capped: 2 held plus 2 granted gives 3.
      engine::PlayerPrefs::SetInt(
          kJigsawKeyCount,
          std::clamp(engine::PlayerPrefs::GetInt(kJigsawKeyCount, kJigsawMaxKeys) + amount, 0,
                     kJigsawMaxKeys));
      break;
    case RewardType::RewardProduct: {
      // For a creature the amount is its product id, not a quantity.
      const auto info = DBProductInfo::FindProductInfo(amount);
      if (info && !ProductData::IsMyProduct(amount) && ProductData::BuyProductFinal(info, true))
        break;
      // Reached when the product is unknown, already owned or could not be given; the player then
      // gets the fixed coin sum.
      if (!ResourcesData::sharedManager().AddResource(kCoins, kOwnedCreatureCoins, true))
        return false;
      break;
    }
  }
  spdlog::info("[pass] granted {} x{}", TideBrawl::UI::FreePass::Scripts::RewardTypeName(kind),
               amount);
  return true;
}
