#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/products/ProductData.h"
#include "src/shop/trial/CreatureTrial.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

using CreatureTrialRun = rewardtest::RewardRun;

int Selection() {
  return engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0);
}

// A trial lends its creature for two loads, then the player's own creature comes back; the
// selection holds the player's own creature all along.
TEST_F(CreatureTrialRun, TheLentCreatureStandsInForTwoLoadsThenThePlayersOwn) {
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, 2808);
  AppDelegate::sharedManager().selectedSharkId = 0;  // nothing picked at home this run
  CreatureTrial::Start(2864);
  EXPECT_EQ(AppDelegate::sharedManager().selectedSharkId, 2808);
  std::vector<int> loads;
  std::vector<bool> trial;
  for (int i = 0; i < 4; ++i) {
    const CreatureTrial::Load load = CreatureTrial::TakeLoadedCreature();
    loads.push_back(load.creatureId);
    trial.push_back(load.trial);
    EXPECT_EQ(Selection(), 2808) << "the selection never holds the lent creature";
  }
  EXPECT_EQ(loads, (std::vector<int>{2864, 2864, 2808, 2808}));
  EXPECT_EQ(trial, (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(CreatureTrial::Running());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CreatureTrial::trythissharkCount, -1), 0);
}

// A selection changed at home during a trial does not replace the lent creature; quitting ends the
// trial with the player's creature in the selection.
TEST_F(CreatureTrialRun, TheTrialKeepsItsOwnCreatureAndEndsAtQuit) {
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, 2808);
  CreatureTrial::Start(2864);
  AppDelegate::sharedManager().selectedSharkId = 2817;  // picked at home meanwhile
  EXPECT_EQ(CreatureTrial::TakeLoadedCreature().creatureId, 2864);
  CreatureTrial::End();
  EXPECT_FALSE(CreatureTrial::Running());
  EXPECT_EQ(Selection(), 2817);
  EXPECT_EQ(CreatureTrial::TakeLoadedCreature().creatureId, 2817);
}

// Owning the lent creature adds it once and keeps it as the player's creature after the trial.
TEST_F(CreatureTrialRun, OwningTheLentCreatureKeepsItAfterTheTrial) {
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, 2808);
  CreatureTrial::Start(2864);
  const int before = OwnedCreatures();
  ASSERT_TRUE(CreatureTrial::Own(2864));
  EXPECT_EQ(OwnedCreatures(), before + 1);
  EXPECT_TRUE(ProductData::IsMyProduct(2864));
  const int owned = static_cast<int>(AppDelegate::sharedManager().allProductData.size());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::startPanelProductPage, -1), (owned - 1) / 6);
  CreatureTrial::TakeLoadedCreature();
  CreatureTrial::TakeLoadedCreature();
  EXPECT_EQ(CreatureTrial::TakeLoadedCreature().creatureId, 2864);
  EXPECT_EQ(Selection(), 2864);
}

// Candidates: the creatures the player owns none of, each chest creature taken out once; an owned
// or chest creature is never lent, and none may be left.
TEST(CreatureTrial, CandidatesLeaveOutChestCreatures) {
  struct Case {
    std::vector<int> notOwned, chests, expected;
  } cases[] = {
      {{2865, 2375, 2870, 2317}, {2865, 2870, 9999}, {2375, 2317}},
      {{2375, 2375}, {2375}, {2375}},  // taken out once
      {{2865}, {2865}, {}},            // nothing left to lend
      {{2375, 2317}, {}, {2375, 2317}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CreatureTrial::Candidates(c.notOwned, c.chests), c.expected);
}

TEST_F(CreatureTrialRun, CandidatesAreCreaturesThePlayerDoesNotOwn) {
  const std::vector<int> candidates = CreatureTrial::Candidates({2865});
  ASSERT_FALSE(candidates.empty());
  for (const int id : candidates) {
    EXPECT_FALSE(ProductData::IsMyProduct(id)) << id;
    EXPECT_NE(id, 2865);
  }
}

TEST(CreatureTrial, AdsToOwnAreTheCountPerStarTimesTheStars) {
  EXPECT_EQ(CreatureTrial::AdsToOwn(4, 3), 12);
  EXPECT_EQ(CreatureTrial::AdsToOwn(4, 1), 4);
  EXPECT_EQ(CreatureTrial::AdsToOwn(0, 3), 1) << "at least one ad";
}

}  // namespace
