// Each reward's mark and its payment reach the disk together: the step is stopped at every one of
// its writes in turn, and the next run finds the prize paid with its mark, or neither.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/board/PgBoardLoader.h"
#include "src/shop/jigsaw/JigsawModel.h"
#include "src/shop/pass/FreePassModel.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/spin/PanelSpinWheel.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

using rewardtest::RewardRun;

class RewardStepSweep : public RewardRun {
 protected:
  struct Wallet {
    int coins = 0;
    int creatures = 0;
    int stars = 0;
  };
  // The braces fill the fields in their declared order, so a field added to Wallet must keep its
  // place here.
  static Wallet Read() { return {Coins(), OwnedCreatures(), PanelFreePass::StarCount()}; }
};

TEST_F(RewardStepSweep, TheSpinsCoolDownStarAndPrizeGoTogether) {
  const Wallet before = Read();
  // Kept outside the two functions so that the check can read what the step won. It is filled only
  // when Spin succeeds, and used only when the cool-down is found started.
  PanelSpinWheel::Result prize;
  SweepWrites(
      [&] {
        engine::GameObject& root = PanelSpinWheel::Build(canvas_);
        Step();
        auto& panel = *root.GetComponent<PanelSpinWheel>();
        if (panel.Spin()) prize = panel.lastResult();
      },
      [&](int failAt) {
        const Wallet now = Read();
        const bool used = !PanelSpinWheel::IsSpinAvailable();
        // Pass 0 must have gone through: otherwise a step that never paid would satisfy the
        // no-prize branch in each pass.
        if (failAt == 0) ASSERT_TRUE(used);
        if (used) {
          EXPECT_EQ(now.stars, before.stars + 1);
          EXPECT_EQ(now.coins, before.coins + prize.coins);
          EXPECT_EQ(now.creatures, before.creatures + (prize.productId != 0 ? 1 : 0));
        } else {
          EXPECT_EQ(now.stars, before.stars);
          EXPECT_EQ(now.coins, before.coins);
          EXPECT_EQ(now.creatures, before.creatures);
        }
      });
}

TEST_F(RewardStepSweep, AChestsKeyAndItsCoinsGoTogether) {
  const Wallet before = Read();
  const int keys = PGBoard::getUnlockedKeysAmount();
  int paid = 0;
  SweepWrites(
      [&] {
        engine::GameObject* root = PgBoardLoader::Instance().OpenPgBoard(canvas_);
        Step();
        auto& board = *root->GetComponent<PGBoard>();
        // Chest 4 is clicked, yet the expected pay is the deal's first entry: the deal goes by
        // order of opening, not by place.
        paid = board.model().deal()[0];
        board.OnClickedItemBtnClicked(4);
      },
      [&](int failAt) {
        const bool spent = PGBoard::getUnlockedKeysAmount() == keys - 1;
        if (failAt == 0) ASSERT_TRUE(spent);
        EXPECT_EQ(Coins(), before.coins + (spent ? paid : 0));
        // Not being one key down could also mean two down, so the unspent case checks the exact
        // count.
        if (!spent) EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), keys);
      });
}

TEST_F(RewardStepSweep, AJigsawKeyAndItsPieceGoTogether) {
  const int keys = JigsawModel::KeyCount();
  SweepWrites([] { JigsawModel::UseKey(4); },
              [&](int failAt) {
                const bool uncovered = JigsawModel::IsUncovered(4);
                if (failAt == 0) ASSERT_TRUE(uncovered);
                EXPECT_EQ(JigsawModel::KeyCount(), keys - (uncovered ? 1 : 0));
                // The start time may exist only together with a spent key, so a stop part-way must
                // leave neither.
                EXPECT_EQ(engine::PlayerPrefs::HasKey(JigsawModel::kKeyStartTimeKey), uncovered);
              });
}

TEST_F(RewardStepSweep, AJigsawsCreatureStarsAndCoveredPiecesGoTogether) {
  for (int p = 0; p < JigsawModel::kPieces; ++p)
    engine::PlayerPrefs::SetInt("Item_" + std::to_string(p), 1);
  const Wallet before = Read();
  SweepWrites([] { JigsawModel::Claim(); },
              [&](int failAt) {
                const Wallet now = Read();
                const bool claimed = !JigsawModel::AllUncovered();
                if (failAt == 0) ASSERT_TRUE(claimed);
                EXPECT_EQ(now.creatures, before.creatures + (claimed ? 1 : 0));
                EXPECT_EQ(now.stars, before.stars + (claimed ? 3 : 0));
                // AllUncovered turns false at the first covered piece, so each piece is checked to
                // rule out a board covered only in part.
                for (int p = 0; p < JigsawModel::kPieces; ++p)
                  EXPECT_EQ(JigsawModel::IsUncovered(p), !claimed) << p;
              });
}

TEST_F(RewardStepSweep, AFreePassClaimAndItsRewardGoTogether) {
  // The stars open both rewards claimed below, and the board keys start from 0 so that the two
  // paid show exactly. This comes before the baseline, so the setup is not counted as a reward.
  PanelFreePass::AddStars(60);
  PGBoard::setUnlockedKeysAmount(0);
  FreePassModel::EnsureSeason();
  const Wallet before = Read();
  SweepWrites(
      [] {
        FreePassModel::Claim(0, false);  // coins
        FreePassModel::Claim(3, false);  // two board keys
      },
      [&](int failAt) {
        // Claim counts from 0 and IsClaimed from 1, so Claim(3) shows up here as 4. The two claims
        // are separate steps: a stop between them leaves 20 coins and no keys, but never the keys
        // alone.
        const bool coins = FreePassModel::IsClaimed(1, false);
        const bool keys = FreePassModel::IsClaimed(4, false);
        if (failAt == 0) ASSERT_TRUE(coins && keys);
        EXPECT_EQ(Coins(), before.coins + (coins ? 20 : 0));
        EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), keys ? 2 : 0);
        EXPECT_TRUE(coins || !keys) << "claimed in order";
      });
}

}  // namespace
