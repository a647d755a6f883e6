/*
 * Opens the quest screen over real quest data and follows a quest from progress to claim, event
 * and next step. AssignValues works out a cell's text, fill and claimable state from the quest on
 * each call, while the cells on screen change at Refresh. OnCellButton is the one entry for a
 * cell's tap: it claims, sends the player off or asks for a video, depending on the quest. The
 * fixture collects analytics event names so tests can check which path was taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/AppDelegate.h"
#include "src/data/products/ProductData.h"
#include "src/data/quests/QuestData.h"
#include "src/services/crosspromo/CrossPromoSettings.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/quests/PanelQuest.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

class Quests : public rewardtest::RewardRun {
 protected:
  void SetUp() override {
    RewardRun::SetUp();
    // Puts the event names in the fixture's own list. The hook holds this, so it must not be
    // called after the fixture is gone.
    HubServices::Current().logAnalyticsEvent = [this](const std::string& e) {
      events.push_back(e);
    };
  }
  PanelQuest& Open() {
    engine::GameObject& root = PanelQuest::Build(canvas_);
    Step();
    return *root.GetComponent<PanelQuest>();
  }
  // Finds a cell by quest id so that tests don't depend on the listing order. It gives -1 for a
  // quest that is not listed, which must not be used as an index.
  static int CellOf(const PanelQuest& panel, int questId) {
    for (std::size_t i = 0; i < panel.cells.size(); ++i)
      if (panel.cells[i].quest->questInfo->quest_id == questId) return static_cast<int>(i);
    return -1;
  }
  bool Logged(const std::string& e) const {
    return std::find(events.begin(), events.end(), e) != events.end();
  }
  std::vector<std::string> events;
};

TEST_F(Quests, ACounterQuestStepIsClaimedOnceWithItsStarAndEvent) {
  PanelQuest& panel = Open();
  EXPECT_TRUE(Logged("Quest_Open"));
  EXPECT_EQ(panel.cells.size(), 9u) << "the disabled quest is not listed";
  const int cell = CellOf(panel, 2);  // kill 5 bots in Brawl: 50 coins
  ASSERT_GE(cell, 0);
  EXPECT_EQ(PanelQuest::AssignValues(*panel.cells[cell].quest).progress, "0/5");
  // Reports six kills at once, one more than the first step's goal of five.
  QuestData::CheckQuestCompletion(103, 6, "");
  panel.Refresh();
  auto model = PanelQuest::AssignValues(*panel.cells[cell].quest);
  EXPECT_TRUE(model.claimable);
  EXPECT_EQ(model.progress, "6/5") << "the count as played, past the goal";
  EXPECT_FLOAT_EQ(model.fill, 1.0f);
  const int before = Coins();
  panel.OnCellButton(cell);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(PanelFreePass::StarCount(), 1);
  EXPECT_TRUE(Logged("Quest_Claim_2"));
  model = PanelQuest::AssignValues(*panel.cells[cell].quest);
  EXPECT_FALSE(model.claimable);
  // The claim moves the quest on to its second step but keeps the six kills, so it reads 6/15 and
  // can't be claimed again yet.
  EXPECT_EQ(model.step, 1);
  EXPECT_EQ(model.progress, "6/15");
  EXPECT_EQ(model.description, "Kill 15 bots in Brawl");
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(PanelFreePass::StarCount(), 1);
}

TEST_F(Quests, ACreatureQuestFollowsOwnershipAndKeepsTheStatus) {
  PanelQuest& panel = Open();
  const int cell = CellOf(panel, 1);  // own 2826 first
  auto& quest = *panel.cells[cell].quest;
  EXPECT_EQ(PanelQuest::AssignValues(quest).progress, "0/1");
  // No quest call follows the purchase: progress for this kind is read from what the player owns.
  ASSERT_TRUE(ProductData::CreateProductInDatabase(2826, false, 1, ""));
  const auto model = PanelQuest::AssignValues(quest);
  EXPECT_EQ(model.progress, "1/1");
  EXPECT_TRUE(model.claimable);
  Restart();
  // The restart ends the objects behind the earlier references, so the quest is looked up again by
  // its id. Its claim index is still 0, because being claimable does not count as claimed.
  QuestData::ReloadQuestData();
  for (const auto& q : AppDelegate::sharedManager().allQuestData)
    if (q->questInfo->quest_id == 1) EXPECT_EQ(q->GetCurrentClaimIndex(), 0);
}

TEST_F(Quests, GoClosesTheScreenWithTheQuestsEvent) {
  PanelQuest& panel = Open();
  // This quest has nothing to claim yet, so its button sends the player to the mode and closes the
  // screen.
  panel.OnCellButton(CellOf(panel, 4));
  Step();
  EXPECT_TRUE(Logged("QuestBtn_Battle_SnipeMode"));
  EXPECT_EQ(engine::GameObject::Find("Canvas/PanelQuest"), nullptr);
}

TEST_F(Quests, TheAdQuestAsksForItsVideoOnlyOnline) {
  Tovrik::CrossPromoSettings::Current().networkReachable = false;
  PanelQuest& panel = Open();
  const int cell = CellOf(panel, 6);  // the ad quest
  ASSERT_GE(cell, 0);
  EXPECT_FALSE(panel.cells[cell].button->interactable());
  // Calls the handler directly, past the disabled button, so the handler has to check the network
  // itself.
  panel.OnCellButton(cell);
  EXPECT_FALSE(Logged("QuestBtn_AdWatch"));
  Tovrik::CrossPromoSettings::Current().networkReachable = true;
  // The button takes up the restored network only when the cells are refreshed.
  panel.Refresh();
  EXPECT_TRUE(panel.cells[cell].button->interactable());
  panel.OnCellButton(cell);
  EXPECT_TRUE(Logged("QuestBtn_AdWatch"));
}

}  // namespace
