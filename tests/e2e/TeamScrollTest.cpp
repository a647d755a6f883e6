// Team choice with more creatures than one screen holds, in the real game: the list scrolls
// sideways, a creature far down it can be picked, and the cells show whatever creature they scroll
// to.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "src/core/AppDelegate.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr const char* kTeamButton = "VillageButtons/buttonChooseTeam";
constexpr const char* kTeam = "NewChooseTeam";
constexpr const char* kCells = "NewChooseTeam/myScroller/Content/Cell";

// Thirteen creatures beside the starting one, granted as rewards: the first four fill the home
// team, the rest wait outside it.
const std::vector<int> kGranted = {2826, 2821, 2857, 2824, 2803, 2827, 2869,
                                   2864, 2822, 2887, 2858, 2865, 2829};

// The creatures granted, and every one taken out of the campaign team (as the team panel takes a
// creature out), so that the team has room wherever the list stands.
void GrantCreatures() {
  for (int id : kGranted)
    ASSERT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(id), true)) << id;
  ASSERT_EQ(AppDelegate::sharedManager().allProductData.size(), kGranted.size() + 1);
  auto* showcase = StartPanelProduct::Instance();
  ASSERT_TRUE(showcase);
  for (const auto& product : AppDelegate::sharedManager().allProductData) {
    const int order = product->myFighter->GetFighterOrder(1);
    if (order == -1) continue;
    showcase->RemoveSelectedFighter(order);
    product->myFighter->RemoveFighterFromTeam(1);
  }
}

std::string Cell(int index) {
  return kCells + std::to_string(index);
}

class TeamScroll : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-team-scroll"};
  e2e::GameRun game_{dir_.path() / "data"};

  void SetUp() override {
    e2e::PassStartUp(game_);
    GrantCreatures();
    ASSERT_TRUE(game_.WaitFor(kTeamButton, 1.0f));
  }
};

TEST_F(TeamScroll, TheListScrollsToEveryCreatureAndTheLastOnesCanBePicked) {
  ASSERT_TRUE(game_.Tap(kTeamButton)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kTeam, 1.0f));
  const auto& owned = AppDelegate::sharedManager().allProductData;
  const int last = static_cast<int>(owned.size()) - 1;
  EXPECT_EQ(game_.TextOf("NewChooseTeam/lblListHint").value_or(""),
            "Drag sideways to see all 14 Sharks");
  // Only the cells the view can show exist; the last creature has none yet.
  EXPECT_TRUE(game_.Has(Cell(0)));
  EXPECT_FALSE(game_.Has(Cell(last)));

  // The list is dragged to its end.
  EXPECT_FALSE(game_.Has(Cell(0) + "/selectedTick"));
  for (int i = 0; i < 6 && !game_.Has(Cell(last)); ++i) {
    ASSERT_TRUE(game_.Drag("NewChooseTeam/myScroller", {-800, 0}, 0.3f)) << game_.lastError();
    game_.Advance(0.8f);
  }
  ASSERT_TRUE(game_.Has(Cell(last))) << "the list did not scroll to its last creature";
  EXPECT_FALSE(game_.Has(Cell(0)));  // its cell now shows a creature further on
  // The recycled cells show the creature they are named after.
  for (int i : {last - 1, last}) {
    const auto& info = *owned[static_cast<std::size_t>(i)]->productInfo;
    EXPECT_EQ(game_.TextOf(Cell(i) + "/txtName").value_or(""), info.product_name.value_or(""));
  }

  // The thirteenth creature takes the free slot; its tick shows and the row holds it.
  const int thirteenth = 12;
  ASSERT_TRUE(game_.Has(Cell(thirteenth)));
  EXPECT_FALSE(game_.Has(Cell(thirteenth) + "/selectedTick"));
  ASSERT_TRUE(game_.Tap(Cell(thirteenth) + "/selectFigtherButton")) << game_.lastError();
  EXPECT_TRUE(game_.Has(Cell(thirteenth) + "/selectedTick"));
  EXPECT_EQ(owned[thirteenth]->myFighter->GetFighterOrder(1), 1);  // the first free slot
  // Taken out again, and back in.
  ASSERT_TRUE(game_.Tap(Cell(thirteenth) + "/selectFigtherButton"));
  EXPECT_FALSE(game_.Has(Cell(thirteenth) + "/selectedTick"));
  EXPECT_EQ(owned[thirteenth]->myFighter->GetFighterOrder(1), -1);
  ASSERT_TRUE(game_.Tap(Cell(thirteenth) + "/selectFigtherButton"));
  EXPECT_EQ(owned[thirteenth]->myFighter->GetFighterOrder(1), 1);
  ASSERT_TRUE(game_.Tap("NewChooseTeam/btnCross"));
  ASSERT_TRUE(game_.WaitGone(kTeam, 1.0f));
}

// The road's input script (tests/e2e/team-scroll.txt) in a full headless run on a data folder
// where the player owns fourteen creatures. The pictures go to $DEEPFIN_SHOT_DIR when it is set.
TEST(TeamScrollScript, PicksTheThirteenthCreatureAfterScrolling) {
  testsupport::TempDir dir{"deepfin-e2e-team-scroll-script"};
  const std::filesystem::path data = dir.path() / "data";
  {
    e2e::GameRun setup(data);
    e2e::PassStartUp(setup);
    GrantCreatures();
    setup.End();
  }
  const std::filesystem::path shots = e2e::ShotDir(dir, "team-scroll");
  const int code = e2e::PlayScript(
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/team-scroll.txt", data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"01-team-start.png", "02-team-scrolled.png",
                           "03-team-thirteenth-picked.png", "04-team-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  // The thirteenth creature (the twelfth granted) is in slot 1 of the campaign team; the starting
  // creature stays out of it.
  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  SQLite::Statement team(db,
                         "SELECT team_info FROM my_fighter WHERE ownership = 1 AND productid = ?");
  team.bind(1, kGranted[11]);
  ASSERT_TRUE(team.executeStep());
  EXPECT_EQ(team.getColumn(0).getString(), "1,1,1");
  team.reset();
  team.bind(1, 2808);
  ASSERT_TRUE(team.executeStep());
  EXPECT_NE(team.getColumn(0).getString().rfind("1,1,", 0), 0u);
}

}  // namespace
