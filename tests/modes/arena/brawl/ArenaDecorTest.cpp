// The arena's small scene behaviours: the key's spinner and the water's colour switcher.
#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/RandomWaterColor.h"
#include "src/modes/arena/brawl/Rotator.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;

// The spinner turns 90 degrees about its forward axis every frame, whatever the frame's length.
TEST_F(ArenaRun, TheSpinnerTurnsNinetyDegreesEveryFrame) {
  StartArena(Empty(), 3, 11, false);
  for (int fps : {30, 60}) {
    SCOPED_TRACE(fps);
    engine::GameObject& spinner = engine::GameObject::Create("Spinner");
    spinner.AddComponent<Rotator>();
    const float dt = 1.0f / static_cast<float>(fps);
    engine::Process::Current().loop().Step(dt);  // its first frame: 90
    engine::Process::Current().loop().Step(dt);  // 180
    engine::Process::Current().loop().Step(dt);  // 270
    EXPECT_NEAR(spinner.transform().eulerAngles().z, 270.0f, 0.01f);
    EXPECT_NEAR(spinner.transform().eulerAngles().x, 0.0f, 1e-3f);
    engine::GameObject::Destroy(spinner);
    Step();
  }
}

// The arena's water: one look for every floor tile, remembered as "ColorIndex"; an index that is
// not one of its looks leaves the water and the stored choice as they were.
TEST_F(ArenaRun, TheWaterColourSwitcherColoursEveryTileAndRemembersItsLook) {
  StartArena(Empty(), 3, 11, false);
  RandomWaterColor* water = MapManager::Instance()->waterColor.get();
  ASSERT_NE(water, nullptr);
  ASSERT_GE(water->mats.size(), 2u);
  const auto tiles = water->gameObject().GetComponentsInChildren<engine::MeshView>(true);
  ASSERT_FALSE(tiles.empty());

  water->SetWaterColor(1);
  for (auto* tile : tiles) EXPECT_EQ(tile->color, water->mats[1]);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RandomWaterColor::kColorIndexKey, -1), 1);

  for (int bad : {-1, static_cast<int>(water->mats.size())}) {
    water->SetWaterColor(bad);
    EXPECT_EQ(water->colorIndex, 1);
    EXPECT_EQ(tiles.front()->color, water->mats[1]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RandomWaterColor::kColorIndexKey, -1), 1);
  }
}

}  // namespace

}  // namespace Tidebrawl
