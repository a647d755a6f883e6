/*
 * Checks how skill text is read from species and fighter rows, and that the skill and weapon
 * classes write to one table. Species text is a comma-separated list of ids, while fighter text
 * pairs each id with a level, as in "8002-4". The fixture starts one run per test on the rows
 * below.
 */
#include <gtest/gtest.h>

#include "data/campaign/CatalogueRun.h"
#include "src/data/skills/DBSkillInfo.h"
#include "src/data/skills/DBWeaponInfo.h"
#include "src/data/skills/SkillString.h"
#include "src/data/skills/weapons.h"

namespace {

using catalogue_test::CatalogueRun;

const char* kGameData =
    "INSERT INTO fighter_info (productid, fighter_name, skills) VALUES (2808, 'Reefy', '0'),"
    " (2810, 'Eely', '8001,8002,8003'), (2812, 'Odd', '8001,zz');";
const char* kPlayer =
    "INSERT INTO my_fighter (my_fighterid, productid, skills) VALUES"
    " (1, 2808, '8001-1,8001-0,8001-0'), (2, 2808, '0'), (3, 2808, '5,5-1-2,8002-4'),"
    " (4, 2808, NULL);";

class SkillInfoTest : public ::testing::Test {
 protected:
  SkillInfoTest() : run_(kGameData, kPlayer) { run_.Start(); }
  CatalogueRun run_;
};

TEST_F(SkillInfoTest, SpeciesListGivesOneIdZeroModelPerPiece) {
  struct Case {
    int productId;
    std::size_t count;
  };
  // 9999 is no creature: the starting creature's list ("0") is used.
  for (const Case& c : {Case{2808, 1}, Case{2810, 3}, Case{2812, 2}, Case{9999, 1}}) {
    const auto skills = DBSkillInfo::SkillsForProducts(c.productId);
    ASSERT_EQ(skills.size(), c.count) << c.productId;
    // The pieces set the number of models but not their content: "8001,zz" gives two, both with id
    // 0, although one piece is not a number.
    for (const auto& skill : skills) EXPECT_EQ(skill.skillid, 0);
    EXPECT_EQ(DBWeaponInfo::WeaponsForProducts(c.productId).size(), c.count);
  }
  EXPECT_EQ(DBSkillInfo::Create(8001).skillid, 0);
  EXPECT_FALSE(DBSkillInfo::Create(8001).skill_name.has_value());
}

TEST_F(SkillInfoTest, FighterSkillTextGivesLevelsAndSkipsMalformedPieces) {
  const auto repaired = DBSkillInfo::UnlockedSkillsOfFighter(1);
  ASSERT_EQ(repaired.size(), 3u);
  EXPECT_EQ(repaired[0].unlock_level, 1);
  EXPECT_EQ(repaired[1].unlock_level, 0);
  EXPECT_EQ(repaired[0].skillid, 0);
  // Skill 8001 is listed three times with levels 1, 0 and 0, and the answer is 1; a skill not in
  // the list has level 0.
  EXPECT_EQ(DBSkillInfo::SkillLevelOfProduct(1, 8001), 1);
  EXPECT_EQ(DBSkillInfo::SkillLevelOfProduct(1, 8002), 0);

  EXPECT_TRUE(DBSkillInfo::UnlockedSkillsOfFighter(2).empty());
  EXPECT_EQ(DBSkillInfo::SkillLevelOfProduct(2, 0), 0);
  // Of "5,5-1-2,8002-4", the first piece has no level and the second has a part too many, so one
  // skill is left.
  ASSERT_EQ(DBSkillInfo::UnlockedSkillsOfFighter(3).size(), 1u);
  EXPECT_EQ(DBWeaponInfo::WeaponLevelOfProduct(3, 8002), 4);
  EXPECT_TRUE(DBSkillInfo::UnlockedSkillsOfFighter(4).empty());
  EXPECT_TRUE(DBSkillInfo::UnlockedSkillsOfFighter(99).empty());

  // A repeated id gets level 1 in first place and 0 after it, which is the text fighter 1 holds.
  EXPECT_EQ(SkillString::ForSpecies({8001, 8001, 8001}), "8001-1,8001-0,8001-0");
}

TEST_F(SkillInfoTest, WritesAddressTheWeaponsTable) {
  weapons row;
  row.weapon_name = "fin blade";
  DBSkillInfo::InsertSkillsInDatabase(row);
  // The insert puts the new key into the row, and the update and delete below rely on it to find
  // the same record.
  EXPECT_EQ(row.weaponid, 1);
  row.type = 4;
  DBSkillInfo{}.UpdateSkillsInDatabaseByPK(row);
  EXPECT_EQ(run_.QueryInt("SELECT type FROM weapons WHERE weaponid = 1"), 4);
  DBWeaponInfo{}.DeleteWeaponFromDatabase(1);
  EXPECT_EQ(run_.QueryInt("SELECT COUNT(*) FROM weapons"), 0);
}

}  // namespace
