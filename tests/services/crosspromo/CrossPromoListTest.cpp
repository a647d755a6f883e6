#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "src/services/crosspromo/CrossPromoList.h"
#include "src/services/crosspromo/CrossPromoText.h"

namespace crosspromotest {
namespace {

using Tovrik::CrossPromoAd;
using Tovrik::CrossPromoList;
using Tovrik::CrossPromoText;

CrossPromoList ListOfWeights(const std::vector<int>& weights) {
  std::vector<CrossPromoAd> ads;
  for (int w : weights) ads.push_back({.name = "g" + std::to_string(ads.size()), .clipWeight = w});
  CrossPromoList list;
  list.Fill(ads);
  return list;
}

TEST(CrossPromoList, WeightsTileTheDrawRange) {
  const CrossPromoList list = ListOfWeights({5, 3, 2});
  EXPECT_EQ(list.totalWeight(), 10);
  ASSERT_EQ(list.weights().size(), 3u);
  EXPECT_EQ(list.weights()[0].start, 0);
  EXPECT_EQ(list.weights()[0].end, 4);
  EXPECT_EQ(list.weights()[1].start, 5);
  EXPECT_EQ(list.weights()[1].end, 7);
  EXPECT_EQ(list.weights()[2].start, 8);
  EXPECT_EQ(list.weights()[2].end, 9);
  EXPECT_EQ(list.IndexOfDraw(7, -1), 1);
}

TEST(CrossPromoList, ZeroWeightIsNeverDrawnAndNoMatchKeepsTheLastIndex) {
  const CrossPromoList list = ListOfWeights({2, 0, 1});
  for (int r = 0; r < list.totalWeight(); ++r) EXPECT_NE(list.IndexOfDraw(r, -1), 1) << r;
  EXPECT_EQ(list.IndexOfDraw(99, 2), 2);
  EXPECT_EQ(list.IndexOfDraw(99, -1), 0);
  EXPECT_EQ(CrossPromoList().IndexOfDraw(0, -1), std::nullopt);
}

TEST(CrossPromoList, WeightsPastTheIntRangeAreNotDrawnInsteadOfWrapping) {
  // 2,200 entries of the largest weight an entry may have add up past the int range.
  const CrossPromoList list = ListOfWeights(std::vector<int>(2200, 1'000'000));
  EXPECT_EQ(list.totalWeight(), std::numeric_limits<int>::max());
  int previousEnd = -1;
  for (const auto& w : list.weights()) {
    EXPECT_EQ(w.start, previousEnd + 1);
    EXPECT_GE(w.end, previousEnd);
    previousEnd = w.end;
  }
  EXPECT_EQ(previousEnd, std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(list.IndexOfDraw(std::numeric_limits<int>::max() - 1, -1), 2147);
}

TEST(CrossPromoList, EntriesReadByNameWithSafeDefaults) {
  const auto entries = CrossPromoList::ParseEntries(
      R"({"ads": [{"name": "A", "clipWeight": 4, "storelink": "s=com.x.y"},
                  {"bundleId": 5, "clipWeight": -3}, "not an object"]})",
      "test");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "A");
  EXPECT_EQ(entries[0].clipWeight, 4);
  EXPECT_EQ(entries[0].folder_name, "");
  EXPECT_EQ(entries[1].bundleId, "");
  EXPECT_EQ(entries[1].clipWeight, 0);
  for (const char* bad : {"", "[1,2]", R"({"ads": 3})", "{ broken"})
    EXPECT_TRUE(CrossPromoList::ParseEntries(bad, "test").empty()) << bad;
}

struct LinkCase {
  const char* link;
  bool online;
  const char* package;
  const char* event;
};

TEST(CrossPromoText, EventStringFromTheStoreLink) {
  const LinkCase cases[] = {
      {"https://play.google.com/store/apps/details?id=com.a.b", true, "com.a.b", "OwnAdON_QRB_ab"},
      {"market://details?id=com.a.b=extra", false, "com.a.b", "OwnAdOFF_QRB_ab"},
      {"https://example.com/no-identifier", true, "", "OwnAdON_QRB_"},
      {"id=single", true, "single", "OwnAdON_QRB_"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(CrossPromoText::PackageName(c.link), c.package);
    EXPECT_EQ(CrossPromoText::EventString(CrossPromoText::PackageName(c.link), c.online), c.event);
  }
  EXPECT_EQ(
      CrossPromoText::ConversionURL("https://s?id=com.a.b", "com.deepfin.game"),
      "https://s?id=com.a.b&referrer=utm_source%3Dcom.deepfin.game%26utm_medium%3D_Tovrik_AD");
}

}  // namespace
}  // namespace crosspromotest
