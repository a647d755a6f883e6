/*
 * Decides what the creature shops list, how pages are cut and settled on, and what a price text
 * means. The functions keep no state and work on their arguments alone. The lists they return are
 * new but share the catalogue's entries, so changing an entry through one list changes it in the
 * others.
 */
#include "src/village/store/StoreRules.h"

#include <algorithm>
#include <cmath>

#include "src/core/StringParse.h"
#include "src/data/products/DBProductInfo.h"

StoreRules::InfoList StoreRules::SortProductsByUserLevel(const InfoList& list, int userLevel) {
  InfoList allowed;
  InfoList others;
  for (const auto& info : list) {
    if (!info) continue;
    (info->level <= userLevel ? allowed : others).push_back(info);
  }
  // The sort must be stable to keep creatures of equal level in their incoming order. For user
  // level 5, levels 3, 7, 5, 9 become 5, 3, 7, 9.
  std::stable_sort(allowed.begin(), allowed.end(),
                   [](const auto& a, const auto& b) { return a->level > b->level; });
  allowed.insert(allowed.end(), others.begin(), others.end());
  return allowed;
}

int StoreRules::PageCount(int count, int perPage) {
  if (count <= 0 || perPage <= 0) return 0;
  // Rounds up: 20 entries at 9 a page give 28 / 9 = 3 pages.
  return (count + perPage - 1) / perPage;
}

StoreRules::InfoList StoreRules::PageOf(const InfoList& list, int page, int perPage) {
  InfoList out;
  if (page < 0 || perPage <= 0) return out;
  // With 9 a page, page 2 starts at entry 18; of 20 entries it gets 18 and 19.
  const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(perPage);
  for (std::size_t i = first; i < list.size() && i < first + static_cast<std::size_t>(perPage); ++i)
    out.push_back(list[i]);
  return out;
}

int StoreRules::NearestPage(const std::vector<float>& pagePositions, float scrollPosition) {
  int best = -1;
  float bestDistance = 0;
  for (std::size_t i = 0; i < pagePositions.size(); ++i) {
    const float distance = std::fabs(pagePositions[i] - scrollPosition);
    if (best == -1 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

int StoreRules::SwipeTargetPage(float scrollPosition, float pageWidth, int pageCount,
                                float velocity) {
  if (pageCount <= 0 || pageWidth <= 0) return 0;
  const float at = scrollPosition / pageWidth;
  float target = std::round(at);
  // At 0.2 pages a quick stroke left gives 0 + 1 = page 1, where rounding would give 0. Lying
  // exactly on page 1, floor and ceil still move a whole page, to 2 or to 0.
  if (velocity <= -kFlickSpeed) target = std::floor(at) + 1;
  if (velocity >= kFlickSpeed) target = std::ceil(at) - 1;
  // A flick past either end stays on the first or last page.
  return static_cast<int>(std::clamp(target, 0.0f, static_cast<float>(pageCount - 1)));
}

bool StoreRules::InRandomBuyPool(const DBProductInfo& info) {
  return !IsChestOnly(info) && info.level <= kHighestShopLevel;
}

StoreRules::InfoList StoreRules::RoulettePool(const InfoList& page,
                                              const std::function<bool(int)>& owned) {
  InfoList pool;
  for (const auto& info : page) {
    // Without an owned function, no creature counts as owned.
    if (info && InRandomBuyPool(*info) && !(owned && owned(info->productid))) pool.push_back(info);
  }
  return pool;
}

StoreRules::InfoList StoreRules::BuyListEntries(const InfoList& notBought, int userLevel) {
  InfoList listed;
  for (const auto& info : notBought) {
    // This also drops the chest-only creatures, whose level is -99.
    if (info && info->level > 0) listed.push_back(info);
  }
  return SortProductsByUserLevel(listed, userLevel);
}

bool StoreRules::IsChestOnly(const DBProductInfo& info) {
  return info.level == kChestOnlyLevel;
}

std::optional<StoreRules::Price> StoreRules::ParsePrice(const std::string& buyPrice) {
  // Only the first entry counts: "1,400;3,5" gives resource 1, amount 400. An entry without
  // exactly two parts, or with a negative amount, gives nothing.
  const auto entries = StringParse::Split(buyPrice, ';');
  if (entries.empty()) return std::nullopt;
  const auto parts = StringParse::Split(entries.front(), ',');
  if (parts.size() != 2) return std::nullopt;
  const auto id = StringParse::ToInt(parts[0]);
  const auto amount = StringParse::ToInt(parts[1]);
  if (!id || !amount || *amount < 0) return std::nullopt;
  return Price{*id, *amount};
}
