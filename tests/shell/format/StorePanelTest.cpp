/*
 * Checks text formatting with tables of inputs and expected strings, then checks a price parser
 * whose result is read back through static getters. The formatting tests start no engine process,
 * while the parser tests run inside one that has its own temporary data folder. Each parse
 * replaces the result of the one before, so the getters are read right after the call they belong
 * to.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Process.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/StorePanel.h"
#include "tests/support/TempDir.h"

namespace {

TEST(StorePanel, ShortNumberText) {
  // The unit changes only when the number would need a fifth digit: 9'999'999 still reads "9999
  // K", and 10'000'000 becomes "10 M". The remainder is dropped, not rounded, so 12'500'000'000
  // gives "12 B". Negative values are never shortened here.
  const std::pair<std::int64_t, const char*> cases[] = {
      {9'999, "9999"},           {10'000, "10 K"},
      {9'999'999, "9999 K"},     {10'000'000, "10 M"},
      {9'999'999'999, "9999 M"}, {10'000'000'000, "10 B"},
      {12'500'000'000, "12 B"},  {-5, "-5"},
      {-20'000, "-20000"},       {0, "0"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(StorePanel::GetStringFromValue(value), text) << value;
}

TEST(StorePanel, ClockText) {
  // Hours grow past two digits instead of rolling over into days: 360'000 / 3'600 = 100. A
  // negative time reads as zero.
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "00:00:00"},     {9, "00:00:09"},      {10, "00:00:10"},     {59, "00:00:59"},
      {60, "00:01:00"},    {599, "00:09:59"},    {600, "00:10:00"},    {3'600, "01:00:00"},
      {3'661, "01:01:01"}, {35'999, "09:59:59"}, {36'000, "10:00:00"}, {360'000, "100:00:00"},
      {-5, "00:00:00"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(StorePanel::GetClockTimeString(seconds), text) << seconds;
}

TEST(StorePanel, SpritePaths) {
  EXPECT_EQ(StorePanel::GetFrontFaceImage(2808), "Animal/FrontFace/pi2808b");
  EXPECT_EQ(StorePanel::GetFarmImage(3), "Images/Farm/3a-static");
  EXPECT_EQ(StorePanel::GetLandImage(12), "Images/ProductLand/l12");
  EXPECT_EQ(ResourceUtility::ResourceImageGetter(1), "Images/ResourceBar/coins");
  EXPECT_EQ(ResourceUtility::ResourceImageGetter(4), "Images/ResourceBar/evo-materials");
  EXPECT_EQ(ResourceUtility::ResourceImageGetter(-1), "Images/ResourceBar/xpr");
  EXPECT_EQ(ResourceUtility::ResourceImageGetter(5), "");
  EXPECT_EQ(ResourceUtility::GetIcon(2808), "Animal/Icon/i2808");
  EXPECT_EQ(ResourceUtility::GetFrontFaceSprite(2808), "Animal/FrontFace/pi2808b");
  EXPECT_EQ(ResourceUtility::GetElementalBGSprite(2),
            "Images/Store/ProductUpdate/Background/CardLevelBack2");
}

class PriceParser : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    engine::Process::Start(options);
  }
  void TearDown() override { engine::Process::End(); }
  testsupport::TempDir dir_{"deepfin-shell-format"};
};

TEST_F(PriceParser, ReadsTheFirstEntryAndRejectsMalformedOnes) {
  EXPECT_TRUE(ResourceUtility::StringParser("1,250;3,5"));
  EXPECT_EQ(ResourceUtility::Id1(), 1);
  EXPECT_EQ(ResourceUtility::Currency1(), 250);
  EXPECT_TRUE(ResourceUtility::StringParser("4,30"));
  EXPECT_EQ(ResourceUtility::Id1(), 4);
  EXPECT_EQ(ResourceUtility::Currency1(), 30);
  // Every rejected string must also clear the 4 and 30 left by the last good parse. "1,x;2,3"
  // shows that a valid second entry does not rescue a bad first one.
  for (const char* bad : {"", "1", "1,", "a,5", "1,x;2,3", ";1,2"}) {
    EXPECT_FALSE(ResourceUtility::StringParser(bad)) << bad;
    EXPECT_EQ(ResourceUtility::Id1(), 0) << bad;
    EXPECT_EQ(ResourceUtility::Currency1(), 0) << bad;
  }
}

}  // namespace
