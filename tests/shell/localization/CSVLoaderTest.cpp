// A localization table of thousands of rows, with rows too short for a column among them: every
// row is read once, and the short ones are reported in one log line.
#include <gtest/gtest.h>

#include <string>

#include "src/shell/localization/CSVLoader.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(CSVLoaderTable, ThousandsOfRowsReadWholeAndShortRowsReportedOnce) {
  constexpr int kRows = 5000;
  std::string table = "\xEF\xBB\xBF\"KEY\",\"english\",\"french\"\r\n";
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(i);
    table += "\"k" + n + "\",\"Hello, " + n + "\",\"Bonjour " + n + "\"\r\n";
    if (i % 2 == 0) table += "\"short" + n + "\",\"only english\"\n";  // no french text
  }
  table += "\"k7\",\"a later k7\",\"ignored\"\n";  // the first line of a key wins
  CSVLoader loader;
  loader.LoadCSVText(table);
  ASSERT_TRUE(loader.CheckAvailableLanguage("French"));

  testsupport::LogCapture log;
  const auto french = loader.GetDictionaryValues("french");
  EXPECT_EQ(french.size(), static_cast<std::size_t>(kRows) + 1);  // the header row too
  EXPECT_EQ(french.at("k0"), "Bonjour 0");
  EXPECT_EQ(french.at("k4999"), "Bonjour 4999");
  EXPECT_EQ(french.at("k7"), "Bonjour 7");
  EXPECT_EQ(french.count("short0"), 0u);
  EXPECT_EQ(log.Count("2500 lines have no \"french\" text (the first, line 3, has 2 fields)"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);

  const auto english = loader.GetDictionaryValues("english");
  EXPECT_EQ(english.size(), static_cast<std::size_t>(kRows) + kRows / 2 + 1);
  EXPECT_EQ(english.at("k123"), "Hello, 123");
  EXPECT_EQ(english.at("short4998"), "only english");
}

}  // namespace
