/*
 * Checks what the three boxes pay, first as a plain draw, then through the panel's buttons, and
 * last in a child process killed right after its press. A box pays as it is pressed, so the change
 * in coins can be read without running a frame.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/shop/threebox/ThreeBoxReward.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

// The number drawn counts 5, 10 or 15 coins each for the first, second and third box: a 3 gives
// 15, then 30. On the third box a 3 with a creature on offer pays the creature and no coins.
TEST(ThreeBoxDraw, BoxesPayInTheirBandsAndTheThirdMayBeACreature) {
  // (opened before, r, creature, coins, creature paid)
  const std::vector<std::tuple<int, int, int, int, int>> cases = {
      {0, 3, 0, 15, 0}, {0, 5, 2817, 25, 0}, {1, 3, 0, 30, 0},     {1, 5, 2817, 50, 0},
      {2, 4, 0, 60, 0}, {2, 5, 0, 75, 0},    {2, 3, 2817, 0, 2817}};
  for (const auto& [before, r, creature, coins, paid] : cases) {
    const auto reward = ThreeBoxReward::Draw(before, r, creature);
    EXPECT_EQ(reward.coins, coins) << before << " " << r;
    EXPECT_EQ(reward.productId, paid);
  }
}

class ThreeBox : public rewardtest::RewardRun {
 protected:
  ThreeBoxReward& Open() {
    engine::GameObject& root = ThreeBoxReward::Build(canvas_);
    Step();
    return *root.GetComponent<ThreeBoxReward>();
  }
};

TEST_F(ThreeBox, TheFirstBoxIsFreeAndPaidOnce) {
  const int before = Coins();
  ThreeBoxReward& boxes = Open();
  EXPECT_FALSE(boxes.btnNoThanks->gameObject().activeSelf());
  boxes.Box(1)->Press();
  const int paid = Coins() - before;
  EXPECT_GE(paid, 15);
  EXPECT_LE(paid, 25);
  EXPECT_TRUE(boxes.opened(1));
  EXPECT_TRUE(boxes.btnNoThanks->gameObject().activeSelf());
  boxes.OnBoxTapped(1);  // opened already
  EXPECT_EQ(Coins() - before, paid);
}

TEST_F(ThreeBox, AKilledFirstBoxIsPaidOnceOrNotAtAll) {
  const int before = Coins();
  // Ended before the fork because open SQLite connections must not be carried into a child
  // process; the child starts its own run.
  engine::Process::End();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    StartRun();
    Open().Box(0)->Press();
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  StartRun();
  const int paid = Coins() - before;
  EXPECT_TRUE(paid == 0 || (paid >= 15 && paid <= 25)) << paid;
  // A further start must read the same balance, so the box is neither paid nor lost later.
  Restart();
  EXPECT_EQ(Coins() - before, paid);
}

}  // namespace
