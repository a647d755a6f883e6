/*
 * Pins down where fighters stand and which skills they bring along. Screen positions depend on
 * slot, screen size and orientation, world positions on the slot alone, and in both cases the two
 * sides are asked through separate functions that must agree in height. Skill loading is tested
 * with a lookup passed in as a function, so no skill table is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/village/battle/FightDragonAuto.h"
#include "src/village/battle/FighterObjects.h"

namespace {

TEST(FighterPlacementTest, ScreenLayoutsAroundHalfTheHeightAndMirroredForTheOpponents) {
  const engine::Vector2 screen{1000, 800};  // h = 400
  struct Case {
    int index;
    bool portrait;
    float x, y;
  };
  // Slots 0 to 5 have places of their own. An index outside them lands at x = 500, half the width,
  // which mirroring leaves unchanged.
  for (const Case c :
       {Case{0, true, 170, 300}, Case{3, true, 155, 620}, Case{5, true, 140, 780},
        Case{6, true, 500, 380}, Case{-1, true, 500, 380}, Case{0, false, 360, 300},
        Case{2, false, 220, 620}, Case{5, false, 220, 180}, Case{6, false, 500, 400}}) {
    const auto own =
        FightDragonAuto::GetOwnedNodeFighterPositionForIndex(c.index, screen, c.portrait);
    EXPECT_FLOAT_EQ(own.x, c.x) << c.index << c.portrait;
    EXPECT_FLOAT_EQ(own.y, c.y) << c.index << c.portrait;
    // The last argument is the number of opponents. With 3 the slot decides the height and only x
    // is mirrored, so 170 becomes 830; with 1 the height is fixed.
    const auto opp =
        FightDragonAuto::GetOpponentNodeFighterPositionForIndex(c.index, screen, c.portrait, 3);
    EXPECT_FLOAT_EQ(opp.x, 1000 - c.x);
    EXPECT_FLOAT_EQ(opp.y, c.y);
    // A lone opponent stands just below the middle, whatever its slot.
    EXPECT_FLOAT_EQ(
        FightDragonAuto::GetOpponentNodeFighterPositionForIndex(c.index, screen, c.portrait, 1).y,
        350);
  }
}

TEST(FighterPlacementTest, WorldLayoutsBySlot) {
  struct Case {
    int index;
    float ownX, oppX, y;
  };
  // Both sides share the height of a slot and differ in x only; an index outside 0 to 5 gives the
  // zero position.
  for (const Case c : {Case{0, -2.74f, -0.34f, 0.46f}, Case{1, -2.74f, -0.34f, 1.79f},
                       Case{2, -2.95f, -0.24f, -0.9f}, Case{5, -3.18f, -0.12f, 4.84f},
                       Case{6, 0, 0, 0}, Case{-1, 0, 0, 0}}) {
    const auto own = FightDragonAuto::GetOwnedDragonPositionForIndex(c.index);
    const auto opp = FightDragonAuto::GetOpponentDragonPositionForIndex(c.index);
    EXPECT_FLOAT_EQ(own.x, c.ownX) << c.index;
    EXPECT_FLOAT_EQ(opp.x, c.oppX) << c.index;
    EXPECT_FLOAT_EQ(own.y, c.y) << c.index;
    EXPECT_FLOAT_EQ(opp.y, c.y) << c.index;
    EXPECT_FLOAT_EQ(own.z, 0);
  }
}

TEST(FighterPlacementTest, SkillsUnlockByPositionOnceTheLevelIsReached) {
  std::vector<int> asked;
  // Every id asked for is recorded, so the test can also see which entries were looked up and then
  // dropped.
  const FighterObjects::SkillLookup known = [&](int id) {
    asked.push_back(id);
    DBSkillInfo skill;
    skill.skillid = id == 9999 ? 0 : id;  // 9999 is not in the table
    return skill;
  };
  // Level 12: positions 0 and 1 (unlock levels 1 and 11) are reached, position 2 (31) is not.
  const auto skills =
      FighterObjects::LoadSkills("8002,8003", "0-5,8003-7,8004-2,9999-1,junk", 12, known);
  // The entry with id 0 leads to a lookup of 8001, and "junk" causes no lookup at all. 9999 is
  // looked up, but comes back with skillid 0 and is left out, so three skills remain.
  EXPECT_EQ(asked, (std::vector<int>{8001, 8003, 8004, 9999}));
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_EQ(skills[0].skillid, 8001);
  EXPECT_EQ(skills[0].unlock_level, 1);
  EXPECT_EQ(skills[1].unlock_level, 11);
  EXPECT_EQ(skills[2].unlock_level, 2);  // its own level until 31

  // A first argument of "0" means no skills, even though the second names one and level 40 is high
  // enough.
  EXPECT_TRUE(FighterObjects::LoadSkills("0", "8003-7", 40, known).empty());
  // The table as shipped knows no skill: a fighter keeps none.
  EXPECT_TRUE(FighterObjects::LoadSkills("8002", "8003-7", 40, [](int id) {
                return DBSkillInfo::Create(id);
              }).empty());
}

}  // namespace
