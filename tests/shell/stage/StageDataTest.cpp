/*
 * Checks the table of level definitions and the container of progress records directly, with no
 * stage scene loaded.
 */
#include <gtest/gtest.h>

#include "src/shell/stage/LevelDataContainer.h"
#include "src/shell/stage/LevelDataManager.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class StageTest : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(StageTest, LevelDefinitionsLoadOnceAndLookUpTheLastMatch) {
  LevelDataManager::LoadAllLevelData();
  // The second load must not append: the table stays at 20 entries.
  LevelDataManager::LoadAllLevelData();
  const auto& all = LevelDataManager::allLevelData();
  ASSERT_EQ(all.size(), 20u);
  const LevelData level = LevelDataManager::GetLevelData(103);
  EXPECT_EQ(level.prefabId, 103);
  EXPECT_EQ(level.maxSublevel, 5);
  EXPECT_EQ(level.rewardAmout, 10);
  EXPECT_EQ(LevelDataManager::GetLevelData(999).prefabId, 101);  // the first definition
  // The arguments are index and count: 19 + 1 reaches 20 and wraps to 0, while 3 + 1 stays 4.
  EXPECT_EQ(LevelDataContainer::NextLevelIndex(19, 20), 0);
  EXPECT_EQ(LevelDataContainer::NextLevelIndex(3, 20), 4);
}

TEST_F(StageTest, ContainerFreshRecordIsNotStoredUntilSaved) {
  LevelDataContainer container;
  SOLevelData fresh = container.GetLevelData(101);
  EXPECT_EQ(fresh.prefabNo, 101);
  EXPECT_EQ(fresh.subLevel, 0);
  EXPECT_TRUE(container.levelsData.empty());
  // This changes a local copy, which the container learns of only through SaveData().
  fresh.subLevel += 1;
  container.SaveData(fresh);
  // The same prefabNo replaces the record, so one entry remains and its subLevel goes from 1 to 3.
  container.SaveData({101, 3});
  ASSERT_EQ(container.levelsData.size(), 1u);
  EXPECT_EQ(container.GetLevelData(101).subLevel, 3);
}

}  // namespace
