#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DBProductInfo;

// The rules of the creature shops, free of scenes: the random buy's price, pages, roulette pool and
// centred page; the buy list's entries and new sign; prices read from the catalogue.
class StoreRules {
 public:
  using InfoList = std::vector<std::shared_ptr<DBProductInfo>>;

  static constexpr int kRandomBuyStep = 100;    // coins per owned creature
  static constexpr int kChestOnlyLevel = -99;   // comes from chests only, never sold
  static constexpr int kHighestShopLevel = 40;  // above: the jigsaw prizes

  // The random buy's price: 100 coins for each owned creature.
  static int RandomBuyPrice(int ownedCount) { return ownedCount * kRandomBuyStep; }

  // A new list: the creatures the user level allows (level <= userLevel) by level, highest first,
  // then the others, each group keeping the order it had (equal levels too). The list handed in,
  // often the shared catalogue, is left as it is.
  static InfoList SortProductsByUserLevel(const InfoList& list, int userLevel);

  // Pages of perPage entries: ceil(count / perPage); none for an empty list.
  static int PageCount(int count, int perPage);
  // The entries of one page (up to perPage of them); empty for a page outside the list.
  static InfoList PageOf(const InfoList& list, int page, int perPage);
  // The page whose position is nearest the scroll position (the first one on a tie); -1 when there
  // are no pages.
  static int NearestPage(const std::vector<float>& pagePositions, float scrollPosition);
  // The page a released swipe settles on. scrollPosition is how far the pages have moved left (0
  // shows the first page), velocity the content's speed along x at the release (negative: the
  // pages move left, towards the next one). A quick stroke turns to the next page in its
  // direction even when it moved less than half a page; a slow release takes the nearest page.
  // Always a page of the list (0 for none).
  static int SwipeTargetPage(float scrollPosition, float pageWidth, int pageCount, float velocity);
  static constexpr float kFlickSpeed = 300;  // canvas units a second

  // What the roulette may land on: the page's creatures the player owns none of, leaving out those
  // that only chests or the jigsaw give.
  static InfoList RoulettePool(const InfoList& page, const std::function<bool(int)>& owned);
  static bool InRandomBuyPool(const DBProductInfo& info);

  // The buy list: the not-bought creatures of level 1 or more, allowed ones first (see above).
  static InfoList BuyListEntries(const InfoList& notBought, int userLevel);
  // The new sign of a buy list cell: the creature unlocks at exactly the user's level.
  static bool ShowsNewSign(int userLevel, int level, bool owned) {
    return !owned && userLevel == level;
  }
  static bool IsChestOnly(const DBProductInfo& info);
  // The small cross-promotion comes back once this many Brawl rounds were played.
  static bool ShowsCrossPromoMiniAd(int totalGames, int enabledLevel) {
    return totalGames >= enabledLevel;
  }

  // The first entry of a price list ("1,400"): its resource and amount; nothing when unreadable.
  struct Price {
    int resourceId = 0;
    int amount = 0;
  };
  static std::optional<Price> ParsePrice(const std::string& buyPrice);
};
