// Before the run: the pair of heroes to play with and the launch event.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "src/modes/runner/hatchswitch/CharacterSelection.h"
#include "src/modes/runner/hatchswitch/HatchSwitchScene.h"
#include "src/modes/runner/hatchswitch/LoadPlayer.h"
#include "tests/modes/runner/hatchswitch/SwapRun.h"

namespace Beatlaw::swaptest {
namespace {

// Checks how the stored unlock index becomes the characters on offer, how the pick carries into
// the run, and how often the launch event is sent. The index has to be stored before the scene
// loads, and the pick made before play is pressed, because starting stores it and shows the
// matching pair. An empty handle counts as not shown.
bool Shown(const engine::Handle<engine::GameObject>& obj) {
  return obj && obj->activeSelf();
}

TEST_F(SwapRun, TheUnlockCountSetsTheCharactersToChooseFromWithinThoseTheSceneHas) {
  Open();
  // The number unlocked is the index plus one, capped at what the scene has: 2 gives 3, and 40
  // gives kCharacters.
  struct Case {
    int nextPackIndex;
    int unlocked;
  } cases[] = {{0, 1}, {2, 3}, {40, HatchSwitchScene::kCharacters}};
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetInt(CharacterSelection::NextPackIndexKey, c.nextPackIndex);
    LoadSwap();
    CharacterSelection& cs = *Manager().Cs;
    EXPECT_EQ(cs.m_UnlockNumber, c.unlocked);
    EXPECT_EQ(Shown(cs.PreviousBtn), false);
    EXPECT_EQ(Shown(cs.NextBtn), c.unlocked > 1);
    // Forward through every character and once more: back to the first.
    for (int i = 0; i < c.unlocked; ++i) cs.NextCharacter();
    // With three unlocked the steps go 0, 1, 2 and back to 0; with one, the choice stays at 0.
    EXPECT_EQ(cs.selectedCharacter, 0);
    if (c.unlocked > 1) {
      cs.PreviousCharacter();
      EXPECT_EQ(cs.selectedCharacter, c.unlocked - 1) << "back from the first wraps to the last";
      EXPECT_TRUE(Shown(cs.NextBtn));
    }
    // The last unlocked pair plays, both heroes in its look.
    cs.selectedCharacter = c.unlocked - 1;
    StartRun();
    EXPECT_EQ(Pref(GM::kCharacterKey), c.unlocked - 1);
    LoadPlayer& lp = *Manager().Lp;
    for (int i = 0; i < HatchSwitchScene::kCharacters; ++i) {
      EXPECT_EQ(Shown(lp.Dragons[static_cast<std::size_t>(i)]), i == c.unlocked - 1);
      EXPECT_EQ(Shown(lp.Dinos[static_cast<std::size_t>(i)]), i == c.unlocked - 1);
    }
    EXPECT_FALSE(Manager().Cs->gameObject().activeSelf());
  }
}

TEST_F(SwapRun, TheLaunchEventGoesOutOncePerRunOfTheApp) {
  Open();
  game().Advance(5);  // the analytics service is up
  for (int i = 0; i < 3; ++i) LoadSwap();
  const auto count = [this] {
    int n = 0;
    for (const std::string& e : game().AnalyticsEvents())
      if (e.find(GM::kLaunchEvent) != std::string::npos) ++n;
    return n;
  };
  // Three loads in one process still send a single event.
  EXPECT_EQ(count(), 1);
  game().Restart();
  game().Advance(5);
  LoadSwap();
  // The event list spans the restart, so the second run makes the total 2.
  EXPECT_EQ(count(), 2) << "a new run of the app sends it again";
  EXPECT_EQ(game().TextOf("UI/LevelText"), "Level 1");
}

}  // namespace
}  // namespace Beatlaw::swaptest
