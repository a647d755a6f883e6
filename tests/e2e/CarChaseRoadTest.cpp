// One car chase in the game's binary, opened as a player opens it (`--scene StartMenu`, since
// nothing in the game loads it): the menu, the road, the steering, the pause menu, the end screen
// a new road and back to the menu. With seed 7 the car outlasts the 30 seconds, so nothing is paid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

TEST(CarChaseRoad, FromItsMenuToTheEndAndBackWithoutPayOnATimeOut) {
  testsupport::TempDir dir{"deepfin-e2e-chase"};
  const fs::path data = dir.path() / "data";
  const fs::path shots = e2e::ShotDir(dir, "car-chase");
  const fs::path script = fs::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/car-chase.txt";
  const std::string command = std::string(DEEPFIN_BINARY) +
                              " --headless --seed 7 --scene StartMenu --data-dir '" +
                              data.string() + "' --input-script '" + script.string() +
                              "' --screenshot-dir '" + shots.string() + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a command of the script could not be carried out";
  for (const char* shot : {"01-menu.png", "02-road.png", "03-chase.png", "04-paused.png",
                           "05-game-over.png", "06-road-again.png", "07-menu-again.png"})
    EXPECT_TRUE(fs::exists(shots / shot)) << shot;

  e2e::GameRun reader(data);
  reader.Start();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Money", 0), 0);
  EXPECT_GE(engine::PlayerPrefs::GetInt("RoadrushHighScore", 0), 30) << "the timed-out score kept";
  reader.End();
}

}  // namespace
