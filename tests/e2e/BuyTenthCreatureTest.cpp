// The tenth creature bought while the home showcase shows a full page (buy-tenth-creature.txt), as
// the binary plays it: the showcase turns to the page that holds the new creature, team 1 is that
// page's five creatures, and Play starts a round with one of them.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Process.h"
#include "src/data/products/ProductData.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/buy-tenth-creature.txt";
constexpr int kCoins = 1;
constexpr int kBarracudaPrice = 400;  // the market's first creature

// Eight creatures beside the starting one, as a player who bought them has.
constexpr int kOwnedBefore[] = {2821, 2857, 2824, 2803, 2827, 2869, 2375, 2864};

struct Team {
  std::vector<int> members;  // my_productid of the team-1 members, by slot
  int newest = 0;            // my_productid of the last creature made
  int creatures = 0;
};

Team ReadTeam(const std::filesystem::path& dataDir) {
  SQLite::Database db((dataDir / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  Team team;
  SQLite::Statement members(db,
                            "SELECT my_productid, team_info FROM my_fighter WHERE ownership = 1");
  std::vector<std::pair<int, int>> bySlot;
  while (members.executeStep()) {
    const std::string info = members.getColumn(1).getString();
    const auto at = info.find("1,1,");
    if (at == std::string::npos || (at != 0 && info[at - 1] != ';')) continue;
    bySlot.emplace_back(std::stoi(info.substr(at + 4)), members.getColumn(0).getInt());
  }
  std::sort(bySlot.begin(), bySlot.end());
  for (const auto& [slot, id] : bySlot) team.members.push_back(id);
  SQLite::Statement newest(db, "SELECT MAX(my_productid), COUNT(*) FROM my_product");
  if (newest.executeStep()) {
    team.newest = newest.getColumn(0).getInt();
    team.creatures = newest.getColumn(1).getInt();
  }
  return team;
}

TEST(BuyTenthCreatureScript, TheShowcaseTurnsToTheNewPageAndPlayStarts) {
  testsupport::TempDir dir{"deepfin-e2e-tenth-creature"};
  const std::filesystem::path data = dir.path() / "data";
  {
    e2e::GameRun before(data);
    ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(before));
    for (const int id : kOwnedBefore)
      ASSERT_NE(ProductData::CreateProductInDatabase(id, false, 1, ""), nullptr) << id;
    before.End();
  }
  ASSERT_EQ(ReadTeam(data).creatures, 9);

  const std::filesystem::path shots = e2e::ShotDir(dir, "buy-tenth-creature");
  const int code = e2e::PlayScript(kScript, data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "05-home-second-page.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "07-round-start.png"));

  // Team 1 is the second page: creatures 6 to 10, the new one among them.
  const Team team = ReadTeam(data);
  EXPECT_EQ(team.creatures, 10);
  ASSERT_EQ(team.members.size(), 5u);
  EXPECT_NE(std::find(team.members.begin(), team.members.end(), team.newest), team.members.end());

  e2e::GameRun reader(data);
  EXPECT_EQ(reader.ResourceAmount(kCoins), 1800 - kBarracudaPrice);
  const auto events = reader.AnalyticsEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "UnderwaterHuntPlay"), events.end())
      << "Play started no round";
}

}  // namespace
