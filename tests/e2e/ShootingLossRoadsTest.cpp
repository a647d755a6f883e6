// The lost roads of the Submarine chase and the SharkDefense battle, played headless from the
// home's mini-game list: the end panel shows, its Restart plays again, Home (after an
// interstitial) leaves, and nothing is paid or counted.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;

TEST(ShootingLossRoads, ALostChaseOrBattleRestartsGoesHomeAndPaysNothing) {
  struct Road {
    const char* script;
    const char* levelKey;
    const char* winCountKey;
    int winCountDefault;
    const char* panelShot;
  };
  for (const Road& road :
       {Road{"submarine-lost", "SubmarineLevel", "SubmarineCompleteCount", 0, "01-lose-panel.png"},
        Road{"shark-defense-lost", "current_Level_defense", "DefenceBattleCompleteCount", 1,
             "01-fail-panel.png"}}) {
    SCOPED_TRACE(road.script);
    testsupport::TempDir dir{std::string("deepfin-e2e-") + road.script};
    const long long coinsBefore = e2e::NewPlayerCoins(dir.path() / "fresh");
    const std::filesystem::path shots = e2e::ShotDir(dir, road.script);
    const std::filesystem::path data = dir.path() / "data";
    const int code = e2e::PlayScript(std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e" /
                                         (std::string(road.script) + ".txt"),
                                     data, shots);
    EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
    for (const char* shot : {road.panelShot, "02-restarted.png", "04-home-again.png"})
      EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
    e2e::GameRun reader(data);
    reader.Start();
    EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(-1), coinsBefore);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(road.levelKey, 0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(road.winCountKey, road.winCountDefault),
              road.winCountDefault);
    reader.End();
  }
}

}  // namespace
