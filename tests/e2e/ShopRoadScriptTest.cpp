// The shop road's input script (tests/e2e/shop-road.txt), played in a full headless run put
// together as the binary puts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "src/data/resources/ResourcesData.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/shop-road.txt";

// Every tap of the script finds its button; the chest's coins end in the player file, its
// creature on the team. Pictures go to $DEEPFIN_SHOT_DIR when it is set.
TEST(ShopRoadScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-shop-script"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "shop-road");
  engine::ProcessOptions options;
  options.dataDir = dir.path() / "data";
  const int code = e2e::PlayScript(kScript, options.dataDir, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "07-home-with-creature.png"));

  e2e::GameRun reader(options.dataDir);
  EXPECT_EQ(reader.ResourceAmount(1), 1800 + 950);  // chest1's coins, credited once
}

// The shortfall road (tests/e2e/shop-shortfall.txt) for a player holding 3 coins: every prompt
// opens where the script taps for it and closes by its button; nothing is charged or paid.
TEST(ShopRoadScript, AShortPlayerMeetsThePromptsAndClosesThem) {
  testsupport::TempDir dir{"deepfin-e2e-shop-short"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "shop-shortfall");
  const std::filesystem::path data = dir.path() / "data";
  {
    e2e::GameRun game(data);
    ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(game));
    ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(1, 3));
  }
  const int code = e2e::PlayScript(
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/shop-shortfall.txt", data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "05-home-again.png"));
  e2e::GameRun reader(data);
  EXPECT_EQ(reader.ResourceAmount(1), 3);
}

}  // namespace
