/*
 * Checks how the market sorts creatures into owned, unlocked and locked, and what follows from
 * that state. The state comes from ownership and two levels; it then decides a creature's place in
 * the list and whether its cell is tagged as new. The ordering gets the state through a function,
 * so it can be tested with a fixed table.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "src/data/products/DBProductInfo.h"
#include "src/village/market/MarketItem.h"
#include "src/village/market/PanelMarket.h"
#include "src/village/market/PlayerHelper.h"

namespace {

using namespace Fernhaven::Scripts::PanelMarket;

std::shared_ptr<DBProductInfo> Creature(int id) {
  auto info = std::make_shared<DBProductInfo>();
  info->productid = id;
  return info;
}

TEST(MarketRulesTest, OwnedBeatsLevelAndTheTotalLevelUnlocksAtEquality) {
  // Ownership is looked at first: an owned creature is MyProduct even at level 0 against a
  // required 30.
  EXPECT_EQ(PlayerHelper::StateOf(true, 0, 30), PlayerState::MyProduct);
  EXPECT_EQ(PlayerHelper::StateOf(false, 5, 5), PlayerState::Unlocked);
  EXPECT_EQ(PlayerHelper::StateOf(false, 4, 5), PlayerState::Locked);
  EXPECT_EQ(PlayerHelper::StateOf(false, 0, 0), PlayerState::Unlocked);
}

TEST(MarketRulesTest, OrderIsUnlockedReversedThenOwnedThenLocked) {
  const std::map<int, PlayerState> states = {
      {1, PlayerState::Unlocked}, {2, PlayerState::Locked},    {3, PlayerState::MyProduct},
      {4, PlayerState::Unlocked}, {5, PlayerState::MyProduct}, {6, PlayerState::Locked},
      {7, PlayerState::Unlocked}};
  PanelMarket::InfoList store;
  for (int id = 1; id <= 7; ++id) store.push_back(Creature(id));
  // The table is read with at(), so an id missing from it would throw instead of passing as some
  // default state.
  const auto order = PanelMarket::ReArrangePlayerInfoList(
      store, [&](const DBProductInfo& info) { return states.at(info.productid); });
  std::vector<int> ids;
  for (const auto& info : order) ids.push_back(info->productid);
  // Unlocked 1, 4, 7 come out reversed as 7, 4, 1, while owned 3, 5 and locked 2, 6 keep their
  // store order.
  EXPECT_EQ(ids, (std::vector<int>{7, 4, 1, 3, 5, 2, 6}));
}

TEST(MarketRulesTest, OnlyTheFirstThreeBuyableCellsAreNew) {
  for (int i = 0; i < 5; ++i) {
    // Positions count from 0, so the tag shows at 0, 1 and 2.
    EXPECT_EQ(MarketItem::ShowsNewTag(PlayerState::Unlocked, i), i < 3) << i;
    EXPECT_FALSE(MarketItem::ShowsNewTag(PlayerState::MyProduct, i)) << i;
    EXPECT_FALSE(MarketItem::ShowsNewTag(PlayerState::Locked, i)) << i;
  }
}

TEST(MarketRulesTest, ThePriceShownIsTheAmountOfThePair) {
  EXPECT_EQ(PanelMarket::PriceAmount("1,400"), "400");
  EXPECT_EQ(PanelMarket::PriceAmount("3,50"), "50");
  EXPECT_EQ(PanelMarket::PriceAmount("1,400;3,5"), "400");
  // Text without a readable pair gives an empty price, not "0".
  EXPECT_EQ(PanelMarket::PriceAmount("junk"), "");
  EXPECT_EQ(PanelMarket::PriceAmount(""), "");
}

}  // namespace
