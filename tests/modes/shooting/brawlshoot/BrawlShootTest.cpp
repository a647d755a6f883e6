// BrawlShoot matches, headless and seeded, in the installed game: a press in the arena starts the
// match, a drag walks or runs the player's creature, its auto-fire kills enemies in reach, the
// 35-second time-out wins and pays 10 coins per kill once, and a death loses a second later, never
// with a win besides.
#include "src/shop/trial/CreatureTrial.h"
#include "tests/modes/shooting/brawlshoot/BrawlShootRun.h"

namespace {

using namespace Stillfire;
using brawlshoot_test::BrawlShootRun;
using brawlshoot_test::kArena;
using brawlshoot_test::kCoins;

// The drag is measured in pixels from the press. Ten is the last length that walks at speed 3, and
// anything longer runs at 8.
TEST_F(BrawlShootRun, ADragOfTenPixelsWalksAndElevenRuns) {
  auto& player = Player();
  struct Case {
    float drag, speed;
  };
  // The case of 0 comes last on purpose: after the run at 8, a press held still must bring the
  // speed back to 3.
  for (const Case& c : {Case{10, 3}, Case{11, 8}, Case{0, 3}}) {
    In().InjectPointerDown(0, kArena);
    game.Step();
    In().InjectPointerMove(0, {kArena.x, kArena.y + c.drag});
    game.Step();
    EXPECT_FLOAT_EQ(player.speed, c.speed) << c.drag << " px";
    // Without the release the next case would continue this drag instead of measuring from a new
    // press.
    In().InjectPointerUp(0);
    game.Step();
  }
}

TEST_F(BrawlShootRun, ADragUpMovesThePlayerForwardAndAutoFireKillsAnEnemyInReach) {
  Start();
  auto& player = Player();
  const float z = player.transform().position().z;
  In().InjectPointerDown(0, kArena);
  game.Step();
  In().InjectPointerMove(0, {kArena.x, kArena.y + 200});
  game.Advance(0.5f);
  In().InjectPointerUp(0);
  game.Step();
  // Half a second at 8 per second is 4 units, so 3.5 to 4.5 passes; a walk at 3 would cover only
  // 1.5 and fail.
  EXPECT_NEAR(player.transform().position().z - z, 8 * 0.5f, 0.5f) << "runs at 8 per second";
  for (auto* other : Bots()) {  // the others stand far off
    other->speed = 0;
    other->transform().setPosition({6, 0, 9});
  }
  BotControllerStillfire& bot = *Bots().front();
  // The loop above moved this bot away with the rest. Now it stands 3 units ahead, still at speed
  // 0, so it stays where it is put.
  bot.transform().setPosition(player.transform().position() + engine::Vector3{0, 0, 3});
  game.Advance(3.0f);
  EXPECT_TRUE(bot.dead);
  // One kill is worth 10, so exactly 10 here and 3 bots left also show that none of the others was
  // hit.
  EXPECT_EQ(Ui().Score, 10);
  EXPECT_EQ(Manager().BotCount, 4 - 1);
}

TEST_F(BrawlShootRun, TheTimeOutWinsAndPaysTenPerKillOnce) {
  // A missing resource reads as -1 both here and at the end, and -1 is not -1 + 20, so the test
  // cannot pass without a real balance.
  const long long coins = game.ResourceAmount(kCoins).value_or(-1);
  const int games = engine::PlayerPrefs::GetInt(GameManagerIdle::kTotalGameCountKey, 1);
  Start();
  Player().reachRadius = 0;  // only the two kills below
  Kill(*Bots()[0]);
  Kill(*Bots()[1]);
  game.Advance(20);
  EXPECT_FALSE(Manager().gameOver);
  // 20 s stays inside the 35 s limit; 16 more make 36 and cross it.
  game.Advance(16);
  ASSERT_TRUE(Manager().outcomeSet());
  EXPECT_TRUE(Manager().won());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManagerIdle::kLevelKey, 0), 0)
      << "the level counts with the coins the victory panel pays, not before";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManagerIdle::kTotalGameCountKey, 1), games + 1);
  ASSERT_TRUE(game.WaitFor("LevelCompletePanel/SpinMeter/NextButton", 4)) << game.lastError();
  ASSERT_TRUE(game.Tap("LevelCompletePanel/SpinMeter/NextButton")) << game.lastError();
  // Leaves time for the payment and for the return to the home scene, both checked next.
  game.Advance(5);
  EXPECT_EQ(game.ResourceAmount(kCoins).value_or(-1), coins + 20);
  EXPECT_EQ(engine::Process::Current().scenes().activeScene().name(), "RPGScene_Portrait");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManagerIdle::kLevelKey, 0), 1);
}

TEST_F(BrawlShootRun, ADeathLosesASecondLaterEvenWhenTheTimeRunsOutMeanwhile) {
  Start();
  // Puts the time-out inside the one-second wait after the death, where it could otherwise turn
  // the loss into a win.
  Ui().timeRemaining = 0.5f;
  // Health starts at 6 and each unshielded hit takes 1, so six hits are just enough.
  for (int i = 0; i < 6; ++i) Player().takeDamage();
  ASSERT_TRUE(Player().dead);
  for (auto* bot : Bots()) Kill(*bot);  // bullets in flight clear the arena meanwhile
  game.Advance(0.9f);
  EXPECT_FALSE(Manager().outcomeSet());
  // 0.9 s and then 1.2 s in all bracket the one-second delay.
  game.Advance(0.3f);
  ASSERT_TRUE(Manager().outcomeSet());
  EXPECT_FALSE(Manager().won());
  game.Advance(3);
  EXPECT_NE(engine::GameObject::Find("FailedPanel"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("LevelCompletePanel"), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManagerIdle::kLevelKey, 0), 0);
}

TEST_F(BrawlShootRun, AShieldTakesTheNextHitsAndTheNearestEnemyIsTargetedFirstListedOnTies) {
  auto& player = Player();
  // Each shield point absorbs one whole hit: the first two leave health at 6, the third takes it
  // to 5.
  player.Shield = 2;
  player.takeDamage();
  player.takeDamage();
  EXPECT_EQ(player.health, 6);
  player.takeDamage();
  EXPECT_EQ(player.health, 5);
  auto bots = Bots();
  const engine::Vector3 at = player.transform().position();
  // The distances are 2, 2 and 1. No frame runs between placing the bots and asking, so nothing
  // can move and break the tie.
  bots[0]->transform().setPosition(at + engine::Vector3{2, 0, 0});
  bots[1]->transform().setPosition(at + engine::Vector3{-2, 0, 0});
  bots[2]->transform().setPosition(at + engine::Vector3{0, 0, 1});
  EXPECT_EQ(player.GetClosestEnemy({bots[0], bots[1], bots[2]}), bots[2]);
  // Swapping the list order swaps the answer, so a later enemy must be strictly nearer to replace
  // an earlier one.
  EXPECT_EQ(player.GetClosestEnemy({bots[1], bots[0]}), bots[1]);
  EXPECT_EQ(player.GetClosestEnemy({bots[0], bots[1]}), bots[0]);
}

TEST_F(BrawlShootRun, ALentCreatureFightsTwoMatchesThenThePlayersOwnComesBack) {
  const std::vector<int> lendable = CreatureTrial::Candidates({});
  ASSERT_FALSE(lendable.empty());
  // A copy of the name, since the scene loads below replace the player it is read from.
  const std::string own = Player().visual.get()->name();
  const std::string lent = std::to_string(lendable.front());
  ASSERT_NE(own, lent);
  CreatureTrial::Start(lendable.front());
  // Loads the arena afresh and reads the model from the new player. No match is played: loading
  // alone uses up a lent match.
  auto matchModel = [this] {
    engine::Process::Current().scenes().LoadScene(BrawlShootSetup::kScene);
    game.Step(2);
    return Player().visual.get()->name();
  };
  EXPECT_EQ(matchModel(), lent);
  EXPECT_EQ(matchModel(), lent);
  // The trial is over as soon as the second match has loaded, though that match still shows the
  // lent creature.
  EXPECT_FALSE(CreatureTrial::Running());
  EXPECT_EQ(matchModel(), own);
}

}  // namespace
