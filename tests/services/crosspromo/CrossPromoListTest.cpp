/*
 * Covers the weighted list of promoted games, the reader that turns JSON text into entries, and
 * the text helpers for store links. Entries flow from ParseEntries into Fill, which lays their
 * weights end to end as number ranges, and IndexOfDraw maps a drawn number back to an entry. The
 * parsing tests fix what malformed, repeated or nested members give, because a bad value must cost
 * at most its own field or entry while a bad document gives an empty list.
 */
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
  // The name uses the size before the push, so the entries are called g0, g1, g2 and so on.
  for (int w : weights) ads.push_back({.name = "g" + std::to_string(ads.size()), .clipWeight = w});
  CrossPromoList list;
  list.Fill(ads);
  return list;
}

TEST(CrossPromoList, WeightsTileTheDrawRange) {
  const CrossPromoList list = ListOfWeights({5, 3, 2});
  // Both ends of a range are inclusive and each starts one past the previous end. Weight 5 covers
  // 0 to 4, weight 3 covers 5 to 7 and weight 2 covers 8 to 9, so a draw of 7 gives index 1.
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
  // The total is 3, so draws 0 and 1 belong to index 0 and draw 2 to index 2, which leaves nothing
  // for the zero weight.
  for (int r = 0; r < list.totalWeight(); ++r) EXPECT_NE(list.IndexOfDraw(r, -1), 1) << r;
  // A draw outside the ranges returns the index passed in, or 0 when that is -1. An empty list has
  // no index to fall back on and gives nullopt.
  EXPECT_EQ(list.IndexOfDraw(99, 2), 2);
  EXPECT_EQ(list.IndexOfDraw(99, -1), 0);
  EXPECT_EQ(CrossPromoList().IndexOfDraw(0, -1), std::nullopt);
}

TEST(CrossPromoList, WeightsPastTheIntRangeAreNotDrawnInsteadOfWrapping) {
  // 2,200 entries of the largest weight an entry may have add up past the int range.
  const CrossPromoList list = ListOfWeights(std::vector<int>(2200, 1'000'000));
  // The weights sum to 2,200,000,000, above the int limit of 2,147,483,647, so the total stops at
  // that limit.
  EXPECT_EQ(list.totalWeight(), std::numeric_limits<int>::max());
  int previousEnd = -1;
  for (const auto& w : list.weights()) {
    EXPECT_EQ(w.start, previousEnd + 1);
    // Once the total is used up an entry gets an empty range, with its end one below its start, so
    // no draw can hit it.
    EXPECT_GE(w.end, previousEnd);
    previousEnd = w.end;
  }
  EXPECT_EQ(previousEnd, std::numeric_limits<int>::max() - 1);
  // Index 2147 starts at 2,147,000,000 and is cut short at 2,147,483,646, which makes it the last
  // entry that can be drawn.
  EXPECT_EQ(list.IndexOfDraw(std::numeric_limits<int>::max() - 1, -1), 2147);
}

TEST(CrossPromoList, EntriesReadByNameWithSafeDefaults) {
  const auto entries = CrossPromoList::ParseEntries(
      R"({"ads": [{"name": "A", "clipWeight": 4, "storelink": "s=com.x.y"},
                  {"bundleId": 5, "clipWeight": -3}, "not an object"]})",
      "test");
  // The plain string in the list is dropped. The second object stays, with its numeric bundleId
  // read as "" and its weight of -3 raised to 0.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "A");
  EXPECT_EQ(entries[0].clipWeight, 4);
  EXPECT_EQ(entries[0].folder_name, "");
  EXPECT_EQ(entries[1].bundleId, "");
  EXPECT_EQ(entries[1].clipWeight, 0);
  for (const char* bad : {"", "[1,2]", R"({"ads": 3})", "{ broken"})
    EXPECT_TRUE(CrossPromoList::ParseEntries(bad, "test").empty()) << bad;
}

TEST(CrossPromoList, ListsReadAsADocumentWouldBeRead) {
  struct Case {
    const char* text;
    std::vector<std::string> names;  // empty: no entries
  };
  const Case cases[] = {
      // A later "ads" member replaces an earlier one, also when it is no list.
      {R"({"ads": [{"name": "A"}], "ads": [{"name": "B"}]})", {"B"}},
      {R"({"ads": [{"name": "A"}], "ads": {"name": "B"}})", {}},
      {R"({"ads": [{"name": "A"}], "ads": null})", {}},
      // Only the root's "ads" counts; entries nested deeper are not entries.
      {R"({"x": {"ads": [{"name": "A"}]}, "ads": [[{"name": "B"}], {"name": "C"}]})", {"C"}},
      // A later member of an entry wins; a value of another kind reads as "".
      {R"({"ads": [{"name": "A", "name": "B"}, {"name": "A", "name": {"name": "C"}}]})", {"B", ""}},
      {R"({"ads": [{"name": "A"}]} trailing)", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (const auto& entry : CrossPromoList::ParseEntries(c.text, "test"))
      names.push_back(entry.name);
    EXPECT_EQ(names, c.names) << c.text;
  }
  // A number too large for the range is held at 1,000,000. A fraction, a quoted number and a later
  // list value each read as 0, and the entry after them is unaffected.
  const auto weights = CrossPromoList::ParseEntries(
      R"({"ads": [{"clipWeight": 18446744073709551615}, {"clipWeight": 2.5},
                  {"clipWeight": "3"}, {"clipWeight": 7, "clipWeight": []}, {"clipWeight": 9}]})",
      "test");
  std::vector<int> read;
  for (const auto& entry : weights) read.push_back(entry.clipWeight);
  EXPECT_EQ(read, (std::vector<int>{1'000'000, 0, 0, 0, 9}));
}

TEST(CrossPromoList, AListOfThousandsOfEntriesReadsWhole) {
  // Entries of every shape, a few thousand of them: each is read once and in order.
  constexpr int kEntries = 6000;
  std::string text = R"({"ads": [)";
  for (int i = 0; i < kEntries; ++i) {
    if (i > 0) text += ",";
    const std::string n = std::to_string(i);
    // The index modulo 3 picks the shape: a full entry, an empty object, or one with nested data
    // that has a "name" of its own which must not leak out.
    switch (i % 3) {
      case 0:
        text += R"({"name": "G)" + n + R"(", "bundleId": "com.x.g)" + n +
                R"(", "folder_name": "F", "storelink": "s?id=com.x.g)" + n +
                R"(", "icon_name": "i.png", "videoname": "v.clip", "endcardname": "e.clip",
                "clipWeight": )" +
                std::to_string(i % 7) + "}";
        break;
      case 1:
        text += "{}";
        break;
      default:
        text +=
            R"({"name": "G)" + n + R"(", "extra": {"deep": [1, {"name": "x"}]}, "clipWeight": 2})";
        break;
    }
  }
  text += "]}";
  const auto entries = CrossPromoList::ParseEntries(text, "test");
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kEntries));
  EXPECT_EQ(entries[0].bundleId, "com.x.g0");
  EXPECT_EQ(entries[1].name, "");
  EXPECT_EQ(entries[2].name, "G2");
  EXPECT_EQ(entries[2].clipWeight, 2);
  EXPECT_EQ(entries[5997].storelink, "s?id=com.x.g5997");
  // 5997 is divisible by 3, so it has the full shape, and its weight is 5997 % 7 = 5.
  EXPECT_EQ(entries[5997].clipWeight, 5997 % 7);
  EXPECT_EQ(entries[5999].name, "G5999");
  CrossPromoList list;
  list.Fill(entries);
  int total = 0;
  for (const auto& entry : entries) total += entry.clipWeight;
  EXPECT_EQ(list.totalWeight(), total);
}

struct LinkCase {
  const char* link;
  bool online;
  const char* package;
  const char* event;
};

TEST(CrossPromoText, EventStringFromTheStoreLink) {
  // The package is what follows "id=" up to a further "=", and "no-identifier" lacks that marker.
  // In the event, com.a.b ends as "ab", while a name without dots adds nothing.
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
  // The "=" and "&" inside the referrer are percent-encoded, so the store link carries them as one
  // parameter.
  EXPECT_EQ(
      CrossPromoText::ConversionURL("https://s?id=com.a.b", "com.deepfin.game"),
      "https://s?id=com.a.b&referrer=utm_source%3Dcom.deepfin.game%26utm_medium%3D_Tovrik_AD");
}

}  // namespace
}  // namespace crosspromotest
