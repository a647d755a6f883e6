// The Sniper level table and the rules that put a mission on the stage.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "src/modes/shooting/sniper/BoardKey.h"
#include "src/modes/shooting/sniper/LevelList.h"
#include "src/modes/shooting/sniper/LevelSetup.h"
#include "src/modes/shooting/sniper/LevelTable.h"
#include "src/modes/shooting/sniper/MissStagger.h"
#include "src/modes/shooting/sniper/MyProductList.h"

namespace Longsight {
namespace {

// Rows worked out by hand from the table's rules, each with the rule that fixes it.
struct GoldenRow {
  int r;
  // Five comma-separated fields in the order of Level's members: levelNo, animalToHunt,
  // rewardAmount, numberOfBullet, selectedAnimalId. "24,3,25,0,2406" is row 24, three kills of
  // 2406 for a reward of 25.
  const char* row;
  // Printed only when the row fails, so that the message names the rule that broke.
  const char* why;
};
// The rows sit on both sides of each change of rule, so a boundary moved by one row shows up here.
// From row 14 on, the species entry is (row - 14) mod 39: row 52 gives 38, and row 53 gives 39 mod
// 39 = 0, the same 2375 as row 14.
const GoldenRow kGolden[] = {
    {0, "0,1,15,0,2808", "first species list starts at 2808; rows 0-10 pay 15"},
    {10, "10,1,15,0,2826", "last row paying 15; species list entry 10"},
    {11, "11,1,20,0,2817", "15 + 5 * floor(10 / 10) = 20"},
    {13, "13,1,20,0,2864", "last row of the first species list; still one kill"},
    {14, "14,2,20,0,2375", "row 14 alone hunts two; cycle entry 0"},
    {15, "15,1,20,0,2317", "rows 15-18 hunt one again; cycle entry 1"},
    {18, "18,1,20,0,2817", "last one-kill row; cycle entry 18 - 14 = 4"},
    {19, "19,2,20,0,2864", "rows 19-23 hunt two; cycle entry 5"},
    {20, "20,2,20,0,2990", "15 + 5 * floor(19 / 10) = 20; cycle entry 6"},
    {21, "21,2,25,0,2819", "15 + 5 * floor(20 / 10) = 25; cycle entry 7"},
    {23, "23,2,25,0,2319", "last fixed two-kill row; cycle entry 9"},
    {24, "24,3,25,0,2406", "25 is a multiple of 5: three kills; cycle entry 10"},
    {25, "25,2,25,0,2337", "26 is not a multiple of 5: two kills"},
    {29, "29,3,25,0,2822", "30 is a multiple of 5; cycle entry 15"},
    {52, "52,2,40,0,2358", "cycle entry 38, the last of the cycle; 15 + 5 * 5 = 40"},
    {53, "53,2,40,0,2375", "the cycle starts over at entry 0"},
    {110, "110,2,65,0,2857",
     "last stepped reward 15 + 5 * floor(109 / 10) = 65; cycle entry 96 mod 39 = 18"},
    {111, "111,2,70,0,2858", "rows from 111 pay 70; cycle entry 97 mod 39 = 19"},
    {124, "124,3,70,0,2870", "125 is a multiple of 5; cycle entry 110 mod 39 = 32"},
    {125, "125,2,70,0,2824", "the last row; cycle entry 111 mod 39 = 33"},
};

TEST(LevelListTest, RowsMatchTheHandWorkedRows) {
  for (const GoldenRow& g : kGolden) {
    EXPECT_EQ(LevelList::Row(g.r), g.row) << "row " << g.r << ": " << g.why;
  }
}

TEST(LevelListTest, TableHas126RowsInOrderAndBothBucketsAgree) {
  std::vector<std::string> a = LevelList::AllLevel_A();
  ASSERT_EQ(a.size(), 126u);
  // The two buckets share one table; what differs between them, such as night missions, is decided
  // in LevelSetup.
  EXPECT_EQ(a, LevelList::AllLevel_B());
  std::vector<Level> levels = LevelTable::LoadAllLevel(DomainType::A);
  ASSERT_EQ(levels.size(), 126u);
  std::map<int, int> kills;
  std::set<int> species;
  for (int r = 0; r < 126; ++r) {
    EXPECT_EQ(levels[static_cast<std::size_t>(r)].levelNo, r);
    // The bullet column is zero in every row, yet an attempt on row 24 starts with 4 bullets, so
    // this column alone must not be read as the bullet count.
    EXPECT_EQ(levels[static_cast<std::size_t>(r)].numberOfBullet, 0);
    ++kills[levels[static_cast<std::size_t>(r)].animalToHunt];
    species.insert(levels[static_cast<std::size_t>(r)].selectedAnimalId);
  }
  // 18 one-kill rows (0-13, 15-18), 21 three-kill rows (24, 29, ..., 124), the rest two.
  EXPECT_EQ(kills, (std::map<int, int>{{1, 18}, {2, 87}, {3, 21}}));
  // Rows 14 to 125 are 112 rows, enough to run through the 39-entry cycle twice and more. A count
  // of exactly 39 therefore also means that no species appears twice within the cycle.
  EXPECT_EQ(species.size(), 39u);  // the cycle holds every species of the first missions
  EXPECT_EQ(LevelTable::LoadAllLevel(DomainType::B), levels);
}

TEST(LevelTableTest, ParseRowTakesFiveIntegersOnly) {
  EXPECT_EQ(LevelTable::ParseRow("24,3,25,0,2406"), (Level{24, 3, 25, 0, 2406}));
  // Covers an empty row, a field too few, a field too many, a letter, and an empty field. The last
  // has five fields, so it must be refused for the gap itself and not read as zero.
  for (const char* bad : {"", "1,2,3,4", "1,2,3,4,5,6", "1,2,x,4,5", "1,,2,3,4"}) {
    EXPECT_FALSE(LevelTable::ParseRow(bad).has_value()) << bad;
  }
}

// The stored level picks the row; the index stays in 0..124 whatever is stored.
TEST(LevelTableTest, CurrentRowIsTheStoredLevelCappedAndNeverNegative) {
  std::vector<Level> levels = LevelTable::LoadAllLevel(DomainType::A);
  struct Case {
    std::optional<int> stored;
    int row;
  };
  // A missing value and anything below zero land on row 0; anything above the cap of 124 lands on
  // row 124. The table has a row 125, but the cap keeps it from being picked.
  const Case cases[] = {{std::nullopt, 0}, {0, 0},     {23, 23}, {124, 124},
                        {125, 124},        {300, 124}, {-1, 0},  {-500, 0}};
  for (const Case& c : cases) {
    Level level = LevelTable::GetCurrentLevelInfo(levels, c.stored, 124);
    // The -999 only labels a missing value in the failure message; it is never passed to the
    // lookup.
    EXPECT_EQ(level.levelNo, c.row) << c.stored.value_or(-999);
  }
  Level last = LevelTable::GetCurrentLevelInfo(levels, 300, 124);
  EXPECT_EQ(last, (Level{124, 3, 70, 0, 2870}));
  // An empty table yields a default Level, so the lookup must check the size before it indexes.
  EXPECT_EQ(LevelTable::GetCurrentLevelInfo({}, 5, 124), Level{});
}

// Night every third mission: from mission 3 in bucket A, from mission 9 in bucket B.
TEST(LevelSetupTest, NightRulePerMissionAndBucket) {
  struct Case {
    int n;
    bool nightA;
    bool nightB;
  };
  // The mission number counts from 1, one more than the row. Mission 6 tells the buckets apart: 6
  // is a multiple of 3, so it is night in A, but it comes before 9, so it is day in B.
  const Case cases[] = {{1, false, false},   {2, false, false},  {3, true, false},
                        {4, false, false},   {6, true, false},   {8, false, false},
                        {9, true, true},     {10, false, false}, {12, true, true},
                        {125, false, false}, {123, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelSetup::IsNightLevel(c.n, DomainType::A), c.nightA) << c.n;
    EXPECT_EQ(LevelSetup::IsNightLevel(c.n, DomainType::B), c.nightB) << c.n;
  }
  EXPECT_FALSE(LevelSetup::Look(true).lightRayShown);
  EXPECT_TRUE(LevelSetup::Look(false).lightRayShown);
}

// Mines when the remote multiplier m > 0 divides the mission number.
TEST(LevelSetupTest, MineRulePerMissionAndMultiplier) {
  struct Case {
    int n;
    int m;
    bool mines;
  };
  // A multiplier of 0 has to be ruled out before the remainder is taken, because dividing by zero
  // is undefined in C++. The case of 6 with -3 shows that a negative multiplier gives no mines
  // even though it divides evenly.
  const Case cases[] = {{4, 0, false}, {8, 0, false},  {4, 4, true},  {8, 4, true},
                        {12, 4, true}, {5, 4, false},  {3, 4, false}, {1, 1, true},
                        {7, 1, true},  {6, -3, false}, {9, 3, true},  {10, 3, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelSetup::HasMines(c.n, c.m), c.mines) << c.n << " m=" << c.m;
  }
  // Arguments 0 and 1 must give different layouts, while 2 and 7 must agree on the second mine.
  // Only x is compared, so a change in the other coordinates passes unnoticed.
  EXPECT_NE(LevelSetup::MinePlacements(0)[0].position.x,
            LevelSetup::MinePlacements(1)[0].position.x);
  EXPECT_EQ(LevelSetup::MinePlacements(2)[1].position.x,
            LevelSetup::MinePlacements(7)[1].position.x);
}

TEST(LevelSetupTest, SpawnPlansOfTheFirstAndLaterMissions) {
  std::vector<Level> levels = LevelTable::LoadAllLevel(DomainType::A);
  // The fixed seed makes each run draw the same sequence, so a failure can be repeated.
  engine::Random random(7);
  std::set<int> firstSpares, others;
  for (int i = 0; i < 200; ++i) {
    SpawnPlan first = LevelSetup::PlanSpawns(levels[0], random);
    EXPECT_EQ(first.targets, 2);  // one to kill among two, both with the arrow
    EXPECT_TRUE(first.arrows);
    EXPECT_EQ(first.others, 0);
    SpawnPlan second = LevelSetup::PlanSpawns(levels[1], random);
    EXPECT_FALSE(second.arrows);
    EXPECT_EQ(second.others, 0);
    // Collects the spares, meaning the targets beyond the quota. Row 1 asks for one kill, so 4 or
    // 5 targets give 3 or 4 spares.
    firstSpares.insert(second.targets - levels[1].animalToHunt);
    SpawnPlan row24 = LevelSetup::PlanSpawns(levels[24], random);
    EXPECT_EQ(row24.targets, 4);  // three kills of 2406, one spare
    EXPECT_FALSE(row24.arrows);
    others.insert(row24.others);
    engine::Vector3 p = LevelSetup::SpawnPosition(random);
    // Each range includes its lower end and excludes its upper one.
    EXPECT_TRUE(p.x >= -50 && p.x < 50 && p.y >= 0 && p.y < 10 && p.z >= -30 && p.z < 50);
  }
  // Comparing whole sets demands that both values turn up within the 200 rounds and that nothing
  // else does.
  EXPECT_EQ(firstSpares, (std::set<int>{3, 4}));
  EXPECT_EQ(others, (std::set<int>{2, 3}));
  EXPECT_TRUE(LevelSetup::UsesCloseRange(3, DomainType::A));
  EXPECT_FALSE(LevelSetup::UsesCloseRange(4, DomainType::A));
  EXPECT_FALSE(LevelSetup::UsesCloseRange(1, DomainType::B));
}

TEST(LevelSetupTest, OthersComeFromEveryTemplateButTheHuntedOne) {
  // The name 24060 begins with 2406 but must stay, so names are compared whole. Both copies of
  // 2406 go, and the rest keep their order.
  std::vector<std::string> names = {"2808", "2406", "2826", "24060", "2406"};
  EXPECT_EQ(LevelSetup::GetRandomAnimal(names, 2406),
            (std::vector<std::string>{"2808", "2826", "24060"}));
  // With the hunted species as the only template the list is empty, so a caller must not pick from
  // it unchecked.
  EXPECT_TRUE(LevelSetup::GetRandomAnimal({"2808"}, 2808).empty());
}

TEST(MyProductListTest, StoresEachHuntedSpeciesOnceInKillOrder) {
  MyProductList list;
  // A repeated id keeps the place of its first kill: the second 2406 does not move behind 2808.
  for (int id : {2406, 2808, 2406, 2864, 2808}) list.StoreProductId(id);
  EXPECT_EQ(list.allMyProductId(), (std::vector<int>{2406, 2808, 2864}));
}

TEST(MissStaggerTest, FirstTargetWaitsFiveAndEachNextTwoToFourMore) {
  engine::Random random(3);
  std::set<float> steps;
  for (int round = 0; round < 50; ++round) {
    // A new stagger each round starts again at 5; the sum is kept in the object.
    MissStagger stagger;
    float previous = stagger.NextWaitTime(random);
    EXPECT_EQ(previous, 5.0f);
    for (int i = 0; i < 5; ++i) {
      float next = stagger.NextWaitTime(random);
      // Wait times are running totals, so the step is the difference: 5, 8, 10 adds 3 and 2. Whole
      // numbers this small are exact in a float, which lets the set compare them without a
      // tolerance.
      steps.insert(next - previous);
      previous = next;
    }
  }
  EXPECT_EQ(steps, (std::set<float>{2, 3, 4}));
}

// The key's kill number is drawn for each mission from that mission's quota, and only the first
// death at that count earns it (a second death there, of any species, earns nothing more).
TEST(BoardKeyTest, DrawnPerMissionAndGivenOnce) {
  std::vector<Level> levels = LevelTable::LoadAllLevel(DomainType::A);
  engine::Random random(11);
  BoardKey key;
  // Mission 1 asks for one kill, so 1 is the only number that can be drawn.
  key.Draw(levels[0], 2, random);
  EXPECT_EQ(key.RandKeyValue(), 1);
  EXPECT_FALSE(key.KeyBarActive());  // mission 1 is not above 2
  key.Draw(levels[2], 2, random);
  EXPECT_TRUE(key.KeyBarActive());  // mission 3
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) {
    key.Draw(levels[24], 2, random);
    drawn.insert(key.RandKeyValue());
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

  key.Draw(levels[14], 2, random);  // two kills
  int at = key.RandKeyValue();
  // The number is 1 or 2 here, so this asks at 0 or 1. A refused call must not use up the key, or
  // the next line would fail.
  EXPECT_FALSE(key.TakeKey(at - 1));
  EXPECT_TRUE(key.TakeKey(at));
  EXPECT_FALSE(key.TakeKey(at));  // another creature dying before the next kill
  // Drawing again also clears the mark that the key was given; without that, only one mission
  // could ever hand one out.
  key.Draw(levels[14], 2, random);
  EXPECT_TRUE(key.TakeKey(key.RandKeyValue()));  // the next mission hands out its own key
}

}  // namespace
}  // namespace Longsight
