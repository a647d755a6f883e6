// The shortfall prompt's choice: an ad for a small gap, else up to two offers that each cover it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreRun.h"
#include "src/shop/iap/ShortfallRules.h"

namespace {

using IAP::ShortfallRules;

// The first number of a price names the resource, 1 for coins and 3 for gems, and the second is
// the amount. GapOf takes what is held from that amount.
TEST(ShortfallRules, ASmallGapGetsTheAdOnly) {
  struct Case {
    const char* price;
    int held;
    bool small;
  };
  // The coin rows leave gaps of 300 (small) and 500 (not small). The gem rows leave 49 and 50, so
  // for gems 50 is the first gap that is not small.
  for (const Case& c : std::vector<Case>{{"1,1200", 900, true},
                                         {"1,1500", 1000, false},
                                         {"3,100", 51, true},
                                         {"3,100", 50, false},
                                         {"1,100", 5000, true}}) {  // covered already
    SCOPED_TRACE(std::string(c.price) + " with " + std::to_string(c.held));
    const auto gap = ShortfallRules::GapOf(c.price, c.held);
    // The next line dereferences the optional, so an empty one has to stop the test here.
    ASSERT_TRUE(gap.has_value());
    EXPECT_EQ(ShortfallRules::IsSmall(*gap), c.small);
  }
  // A price that can't be parsed gives no gap at all, which differs from a gap of zero.
  EXPECT_FALSE(ShortfallRules::GapOf("", 0).has_value());
  EXPECT_FALSE(ShortfallRules::GapOf("1,abc", 0).has_value());
  EXPECT_EQ(ShortfallRules::Headline(1), "NEED MORE COINS");
  EXPECT_EQ(ShortfallRules::Headline(3), "NEED MORE GEMS");
  EXPECT_EQ(ShortfallRules::FreeAmount(1), 100);
  EXPECT_EQ(ShortfallRules::FreeAmount(3), 10);
}

using ShortfallOffers = shelltest::CoreRun;

TEST_F(ShortfallOffers, TwoCoinPacksThatEachCoverTheGap) {
  InAppUnit::List offers;
  for (const char* key : {"coins1", "coins2", "coins3", "coins4", "coins5"})
    offers.push_back(InAppUnit::PopulateAllInappUnit(key));
  const auto picked = ShortfallRules::PickOffers(offers, {1, 1000});
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0]->inAppName, "coins3");  // 2100
  EXPECT_EQ(picked[1]->inAppName, "coins4");  // 6000
  // When no pack covers the gap the list is empty; the largest pack is not offered as a near fit.
  EXPECT_TRUE(ShortfallRules::PickOffers(offers, {1, 30001}).empty());
  EXPECT_TRUE(ShortfallRules::PickOffers(offers, {3, 60}).empty()) << "no bucks packs are sold";
}

}  // namespace
