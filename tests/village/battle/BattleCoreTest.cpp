/*
 * Plays battles with hand-built fighters and controlled random draws, so that turn order, targets,
 * damage and outcome are predictable. Fighter builds the combatants, Seeded or a small lambda
 * supplies the draws, and Neutral holds the element factor at 1.0 unless a test brings its own.
 * The first tests take the steps one at a time; later ones play whole fights through Run and read
 * the outcome and the log. A test that steps by hand calls BuildTurnOrder first, then NextTurn and
 * ApplyHit for each turn, while Run is called straight after construction.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "src/village/battle/BattleCore.h"
#include "src/village/battle/FightAttributes.h"

namespace {

using village::BattleCore;
using village::BattleFighter;
using village::BattleOutcome;

// Health and maximum health get the same value, so a fighter starts full; fields not set here,
// such as the element, keep their defaults.
BattleFighter Fighter(int speed, int attack = 100, int health = 1000) {
  BattleFighter f;
  f.speed = speed;
  f.attack = attack;
  f.health = f.maxHealth = health;
  return f;
}

// The generator is held by a shared_ptr so that copies of the returned function advance one common
// sequence. Two calls with the same seed give separate generators that produce the same numbers.
BattleCore::Draw Seeded(unsigned seed) {
  auto gen = std::make_shared<std::mt19937>(seed);
  return [gen](int lo, int hi) {
    // Draws exclude hi while the standard distribution includes both ends, hence hi - 1. An empty
    // range such as (4, 4) returns lo, because a distribution must not have its lower bound above
    // its upper one.
    return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(*gen);
  };
}

double Neutral(int, int) {
  return 1.0;
}

TEST(BattleCoreTest, OrdersBySpeedWithLaterInsertsFirstAmongEquals) {
  BattleCore core({Fighter(50), Fighter(50)}, {Fighter(50)}, 3, Seeded(1), Neutral);
  core.BuildTurnOrder();
  // An entry reads side, then slot from 0: side 1 is the first team passed in and side 2 the
  // second. With all speeds at 50 the result is the exact reverse of 1,0 then 1,1 then 2,0.
  EXPECT_EQ(core.turnOrder(), (std::vector<std::string>{"2,0", "1,1", "1,0"}));

  BattleCore mixed({Fighter(10), Fighter(70)}, {Fighter(40), Fighter(90)}, 3, Seeded(1), Neutral);
  mixed.BuildTurnOrder();
  EXPECT_EQ(mixed.turnOrder(), (std::vector<std::string>{"2,1", "1,1", "2,0", "1,0"}));
}

TEST(BattleCoreTest, TargetWeightsFollowTheSlotsAndTheDead) {
  struct Case {
    std::vector<int> health;
    std::vector<int> weights;
  };
  // The first two slots weigh 40 each and later ones 5, and the dead weigh 0. When one of the
  // first two is dead or absent in a larger team, the other takes 80; a team of one weighs 100.
  const std::vector<Case> cases = {
      {{1}, {100}},
      {{1, 1, 1, 1, 1, 1}, {40, 40, 5, 5, 5, 5}},
      {{0, 1, 1}, {0, 80, 5}},
      {{1, 0}, {80, 0}},
      {{0, 0, 1}, {0, 0, 5}},
      {{0}, {0}},
  };
  for (const auto& c : cases) {
    std::vector<BattleFighter> side;
    for (int h : c.health) side.push_back(Fighter(50, 100, h));
    EXPECT_EQ(BattleCore::TargetWeights(side), c.weights);
  }
}

TEST(BattleCoreTest, TheDrawNeverReachesTheTopUnitOfTheLastBand) {
  std::vector<BattleFighter> side = {Fighter(50), Fighter(50), Fighter(50)};  // 40, 40, 5
  std::vector<int> asked;
  const auto last = [&asked](int lo, int hi) {
    asked = {lo, hi};
    return hi - 1;
  };
  // The bands are 0-39, 40-79 and 80 upwards. The upper bound passed is 84 and is exclusive, so
  // the highest draw is 83, which lands in slot 2.
  EXPECT_EQ(BattleCore::ChooseTarget(side, last), 2);
  EXPECT_EQ(asked, (std::vector<int>{0, 84}));  // 84 of the 85 units can be drawn
  EXPECT_EQ(BattleCore::ChooseTarget(side, [](int, int) { return 39; }), 0);
  EXPECT_EQ(BattleCore::ChooseTarget(side, [](int, int) { return 40; }), 1);
  side[0].health = side[1].health = side[2].health = 0;
  EXPECT_EQ(BattleCore::ChooseTarget(side, last), -1);
}

TEST(BattleCoreTest, DamageFollowsAttackFactorAndBattle) {
  EXPECT_EQ(FightAttributes::Damage(100, 1.0, 3), 200);
  EXPECT_EQ(FightAttributes::Damage(100, 1.0, 6), 300);
  EXPECT_EQ(FightAttributes::Damage(3, 1.0, 1), 10);
  // 101 * 1.25 * 3 is 378.75 and 379 is expected, so the fraction is not simply cut off. Battle 3
  // above doubles the attack, battles 6 and 0 triple it.
  EXPECT_EQ(FightAttributes::Damage(101, 1.25, 7), 379);
  EXPECT_EQ(FightAttributes::Damage(100, 1.0, 0), 300);
}

TEST(BattleCoreTest, AFightIsWonWhenThePlayersSideFindsNoTarget) {
  // The player's fighter is faster and kills the lone opponent in one hit.
  BattleCore core({Fighter(60, 100)}, {Fighter(50, 100, 150)}, 3, Seeded(3), Neutral);
  EXPECT_EQ(core.Run(), BattleOutcome::Won);
  // Battle 3 turns attack 100 into 200 damage against 150 health, and the health stops at 0
  // instead of -50.
  EXPECT_EQ(core.log(), (std::vector<std::string>{"1,0>2,0 dmg 200 hp 0", "end won"}));
  EXPECT_EQ(core.opponents()[0].health, 0);
}

TEST(BattleCoreTest, AnEmptyTeamLosesAndNoOpponentIsNoContest) {
  BattleCore noTeam({}, {Fighter(50)}, 3, Seeded(3), Neutral);
  EXPECT_EQ(noTeam.Run(), BattleOutcome::Lost);
  // With nobody to fight the battle is neither won nor paid.
  BattleCore noOpponents({Fighter(50)}, {}, 3, Seeded(3), Neutral);
  EXPECT_EQ(noOpponents.Run(), BattleOutcome::NoContest);
  BattleCore nobody({}, {}, 3, Seeded(3), Neutral);
  // An empty opposing side decides first: with both sides empty the result is NoContest, not Lost.
  EXPECT_EQ(nobody.Run(), BattleOutcome::NoContest);
}

TEST(BattleCoreTest, TheSameDrawsGiveTheSameBattle) {
  const auto team = [] {
    std::vector<BattleFighter> t;
    for (int i = 0; i < 6; ++i) t.push_back(Fighter(40 + 7 * i, 60 + 11 * i, 900 + 50 * i));
    return t;
  };
  BattleCore a(team(), team(), 7, Seeded(42), Neutral);
  BattleCore b(team(), team(), 7, Seeded(42), Neutral);
  const auto outcome = a.Run();
  EXPECT_EQ(b.Run(), outcome);
  EXPECT_EQ(a.log(), b.log());
  // Two fights that ended at once would also have equal logs, so these checks make sure that turns
  // were really played.
  EXPECT_GT(a.log().size(), 6u);
  EXPECT_GT(a.roundNumber(), 0);
}

TEST(BattleCoreTest, TheElementFactorIsTheAttackersOnTheDefender) {
  // Speed 60 against 50 makes this fighter act first, and 2000 health lets both survive the 450
  // and 300 damage, so each gets a turn.
  BattleFighter fire = Fighter(60, 100, 2000);
  fire.element = 2;
  BattleFighter water = Fighter(50, 100, 2000);
  water.element = 1;
  const auto factor = [](int attacker, int defender) {
    return attacker == 2 && defender == 1 ? 1.5 : 1.0;
  };
  BattleCore core({fire}, {water}, 7, Seeded(1), factor);
  core.BuildTurnOrder();
  auto first = core.NextTurn();
  ASSERT_TRUE(first);
  core.ApplyHit(*first);
  // 100 * 1.5 * 3 is 450. The return hit asks for the factor with the elements swapped, gets 1.0
  // and deals 300.
  EXPECT_EQ(first->damage, 450);
  auto second = core.NextTurn();
  ASSERT_TRUE(second);
  core.ApplyHit(*second);
  EXPECT_EQ(second->damage, 300);
}

}  // namespace
