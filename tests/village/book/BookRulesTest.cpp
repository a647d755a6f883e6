/*
 * Checks how many rows the creature book needs and which image paths a rarity number selects.
 */
#include <gtest/gtest.h>

#include "src/village/book/BookItem.h"
#include "src/village/book/BookProduct.h"

namespace {

TEST(BookRules, RowsAreTheOwnedCreaturesDividedByTheRowRoundedUp) {
  struct Case {
    int owned, perRow, rows;
  };
  // Ten creatures at four a row need three rows, the last holding two. A row length of 0 gives 0
  // rows instead of dividing by zero.
  for (const Case c : {Case{0, 3, 0}, Case{1, 3, 1}, Case{3, 3, 1}, Case{7, 3, 3}, Case{9, 3, 3},
                       Case{10, 4, 3}, Case{5, 0, 0}})
    EXPECT_EQ(BookProduct::RowsFor(c.owned, c.perRow), c.rows) << c.owned << " / " << c.perRow;
}

TEST(BookRules, ACellShowsTheRarityInItsBackgroundAndNameBar) {
  EXPECT_EQ(BookItem::RarityBackground(4), "Images/Rarity/Background/background-rarity-4");
  EXPECT_EQ(BookItem::RarityNameBar(2), "Images/Rarity/Background/rarity-name-bg-2");
}

}  // namespace
