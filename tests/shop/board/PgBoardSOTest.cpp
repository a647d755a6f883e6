/*
 * Checks how the board's reward table is read from its JSON asset. Parse either returns a table or
 * gives none and fills in a reason, while Load works on a file and falls back to the built-in
 * table with a log line. The tests cover the asset, a well-formed text, refused texts and unusable
 * files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "src/shop/board/BoardModel.h"
#include "src/shop/board/PgBoardSO.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

TEST(PgBoardAsset, TheShippedAssetIsTheBuiltInTable) {
  const auto table = PgBoardSO::Load(testsupport::AssetsDir() / PgBoardSO::kAssetName);
  EXPECT_EQ(table, PgBoardSO::BuiltIn());
}

TEST(PgBoardAsset, AReadableTableIsTakenAsWritten) {
  // Each row gets its own coins, from [1,100,5] to [1,108,5], so a row out of order would show.
  // The comma goes before all rows but the first.
  std::string text = "{\"rows\": [";
  for (int r = 0; r < BoardModel::kChests; ++r)
    text += (r ? "," : "") + std::string("[1,") + std::to_string(100 + r) + ",5]";
  text += "]}";
  std::string why;
  const auto table = PgBoardSO::Parse(text, &why);
  ASSERT_TRUE(table.has_value()) << why;
  EXPECT_EQ((*table)[0][1], 100);
  EXPECT_EQ((*table)[8][1], 108);
}

TEST(PgBoardAsset, AMalformedAssetIsRefusedWithItsReason) {
  // One row short of the nine needed, so each case can add the ninth row that it is testing.
  // Reasons count rows from 1, hence "row 9". A table whose coins are all 0 is refused too, though
  // each row is well formed.
  const std::string eight =
      "[1,10,1],[1,10,1],[1,10,1],[1,10,1],[1,10,1],[1,10,1],[1,10,1],[1,10,1]";
  // (text, a word of the reason)
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "JSON"},
      {"{\"rows\": [", "JSON"},
      {"[]", "rows"},
      {"{\"rows\": 3}", "rows"},
      {"{\"rows\": [" + eight + "]}", "8 rows"},
      {"{\"rows\": [" + eight + ",[1,10,1],[1,10,1]]}", "10 rows"},
      {"{\"rows\": [" + eight + ",[1,10]]}", "row 9"},
      {"{\"rows\": [" + eight + ",[1,\"10\",1]]}", "whole number"},
      {"{\"rows\": [" + eight + ",[1,10.5,1]]}", "whole number"},
      {"{\"rows\": [" + eight + ",[1,-10,1]]}", "outside"},
      {"{\"rows\": [" + eight + ",[1,99999999999,1]]}", "outside"},
      {"{\"rows\": [[1,0,1],[1,0,1],[1,0,1],[1,0,1],[1,0,1],[1,0,1],[1,0,1],[1,0,1],[1,0,1]]}",
       "no chest"},
  };
  for (const auto& [text, reason] : cases) {
    std::string why;
    EXPECT_FALSE(PgBoardSO::Parse(text, &why).has_value()) << text;
    EXPECT_NE(why.find(reason), std::string::npos) << text << ": " << why;
  }
}

// The broken file is valid JSON with too few rows, so it fails on content, not syntax. Each file
// gets a fresh capture, so one log line is expected per load.
TEST(PgBoardAsset, AMissingOrBrokenFileFallsBackToTheBuiltInTableWithALogLine) {
  testsupport::TempDir dir{"deepfin-pgboard"};
  const auto broken = dir.path() / "pgBoard.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(broken) << "{\"rows\": [[1, 2, 3]]}";
  for (const auto& file : {dir.path() / "absent.json", broken}) {
    testsupport::LogCapture log;
    EXPECT_EQ(PgBoardSO::Load(file), PgBoardSO::BuiltIn()) << file;
    EXPECT_EQ(log.Count("using the built-in table"), 1) << file;
  }
}

}  // namespace
