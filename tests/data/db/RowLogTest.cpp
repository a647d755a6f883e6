/*
 * Checks that the debug dumps of five database models print their fields through to the last
 * column, and print no dashes line while logging is off. One test fills the models with
 * recognisable values, then runs each dump twice under a log capture, first with logging off and
 * then on. LastDump reduces the second capture to bare messages, which are compared by count, by
 * selected lines and by final line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/support/DataFixture.h"
#include "src/core/Log.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/quests/DBMyQuest.h"
#include "src/data/quests/DBQuestInfo.h"
#include "support/LogCapture.h"

namespace {

// The messages of the captured console lines, from the last line of dashes on.
std::vector<std::string> LastDump(const testsupport::LogCapture& capture) {
  std::vector<std::string> messages;
  for (std::string line : capture.Lines()) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Cuts through the last "] " so that only the message after the logger's prefix remains; a
    // line without that mark is kept whole.
    const auto end = line.rfind("] ");
    messages.push_back(end == std::string::npos ? line : line.substr(end + 2));
  }
  std::vector<std::string> dump;
  for (const auto& m : messages) {
    // Restarting at each dashes line leaves only the newest dump, with the dashes as its first
    // element.
    if (m == "-------------------------") dump.clear();
    dump.push_back(m);
  }
  return dump;
}

// Each debug dump writes a line of dashes, then every field in column order to the last spare
// column, under the model's name where the model renames a column; nothing while the debug logger
// is off.
TEST(RowLogTest, DumpsReachTheLastColumn) {
  datatest::DataFolders folders;
  folders.Start();
  DBProductInfo product = *DBProductInfo::Create();
  product.productid = 2808;
  product.adult_time = "7";
  product.weapon = "101";
  product.c9 = "x9";
  DBMyProduct owned = *DBMyProduct::Create();
  owned.slot_info = "0,1";
  DBMyFighter fighter = *DBMyFighter::Create();
  fighter.team_info = "1,1,2";
  DBQuestInfo quest = DBQuestInfo::Create();
  quest.quest_id = 5;
  DBMyQuest progress = DBMyQuest::Create();
  progress.c9 = "9";

  struct Case {
    const char* name;
    // The lambdas capture the models above by reference, so those must outlive the table.
    std::function<void()> dump;
    std::size_t fields;
    std::vector<std::string> lines;  // lines the dump holds
    std::string last;
  };
  const Case cases[] = {
      {"creature catalogue",
       [&] { product.showProductInfo(); },
       23,
       {"productid 2808", "adult_time 7", "c5 101", "c6 0"},
       "c9 x9"},
      {"owned creature", [&] { owned.showDBMyProduct(); }, 18, {"slot_info 0,1", "c2 0"}, "c9 0"},
      {"fighter", [&] { fighter.ShowDBMyFighter(); }, 27, {"team_info 1,1,2", "c1 0"}, "c9 0"},
      {"quest catalogue", [&] { quest.showQuestInfo(); }, 20, {"QuestId 5", "disable 0"}, "c9 0"},
      {"quest progress", [&] { progress.ShowDBMyQuest(); }, 13, {"my_quest_id 0", "c1 "}, "c9 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      testsupport::LogCapture silent;
      c.dump();
      EXPECT_EQ(silent.Count("-------------------------"), 0);
    }
    Log::SetLoggingEnabled(true);
    testsupport::LogCapture capture;
    c.dump();
    // Logging goes off before the assertions, so the next case's silent pass starts with it off.
    Log::SetLoggingEnabled(false);
    const auto dump = LastDump(capture);
    // The extra one is the dashes line: 23 fields give 24 messages.
    ASSERT_EQ(dump.size(), c.fields + 1);
    for (const auto& line : c.lines)
      EXPECT_NE(std::find(dump.begin(), dump.end(), line), dump.end()) << line;
    EXPECT_EQ(dump.back(), c.last);
  }
  folders.End();
}

}  // namespace
