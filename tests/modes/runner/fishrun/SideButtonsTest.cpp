// The runner screen's side buttons on the installed game: each slides the column out and plays
// its sound, the panels it opens slide the buttons back in when they close, and the scene buttons
// load the scenes that exist (the crowd runner's three levels at random).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/RectTransform.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "tests/modes/runner/fishrun/RunnerRun.h"

namespace Quakestride::runnertest {
namespace {

float XOf(const engine::Handle<engine::GameObject>& button) {
  return button->GetComponent<engine::RectTransform>()->anchoredPosition().x;
}

// Every sliding button stands `offset` further out than its column at ±`column` (0: in place).
bool SlidOut(float column, float offset) {
  UiManager& ui = *UiManager::Instance();
  for (const auto* button : {&ui.btnCreature, &ui.btnWall_keep, &ui.Tallyhorde})
    if (std::abs(XOf(*button) + column + offset) > 0.5f) return false;
  for (const auto* button : {&ui.btnPgBoard, &ui.btnShop})
    if (std::abs(XOf(*button) - column - offset) > 0.5f) return false;
  return true;
}

int Plays(const char* clip) {
  return engine::Process::Current().Get<engine::AudioSystem>().nullBackend()->PlayCount(clip);
}

bool Is(const char* clip, std::string_view name) {
  return clip && clip == name;
}

std::string ActiveScene() {
  return engine::Process::Current().scenes().activeScene().name();
}

TEST_F(RunnerRun, ThePanelsOfTheSideButtonsSlideThemOutAndBackIn) {
  LoadRunner();
  const float column = XOf(UiManager::Instance()->btnShop);
  ASSERT_GT(column, 0) << "the shop stands in the right column";
  ASSERT_TRUE(SlidOut(column, 0));

  struct Case {
    const char* button;
    const char* close;
    const char* clip;  // null: the button is silent
  };
  for (const Case& c : {Case{"SideButtons/btnPgBoard", "PanelPGBoard/crossBtn", nullptr},
                        Case{"SideButtons/btnShop", "PanelShop/btnCross", "shopBtnSFX"},
                        Case{"SideButtons/btnCreature", "SwipeMenu/btnCross", "miniGameBtn"}}) {
    SCOPED_TRACE(c.button);
    const int shop = Plays("shopBtnSFX"), miniGame = Plays("miniGameBtn");
    ASSERT_TRUE(game().Tap(c.button)) << game().lastError();
    EXPECT_TRUE(RunUntil([column] { return SlidOut(column, UiManager::kSlideOut); }, 2));
    EXPECT_EQ(Plays("shopBtnSFX") - shop, Is(c.clip, "shopBtnSFX") ? 1 : 0);
    EXPECT_EQ(Plays("miniGameBtn") - miniGame, Is(c.clip, "miniGameBtn") ? 1 : 0);
    ASSERT_TRUE(game().Tap(c.close)) << game().lastError();
    EXPECT_TRUE(RunUntil([column] { return SlidOut(column, 0); }, 2))
        << "closing brings the buttons back";
  }
}

TEST_F(RunnerRun, TheSceneButtonsLoadTheirScenes) {
  struct Case {
    const char* button;
    const char* scene;
  };
  for (const Case& c : {Case{"SideButtons/btnWall_keep", UiManager::kDefenseScene},
                        Case{"SideButtons/WallKeepBtn1", UiManager::kTransformScene}}) {
    LoadRunner();
    const int miniGame = Plays("miniGameBtn");
    ASSERT_TRUE(game().Tap(c.button)) << game().lastError();
    game().Step(3);
    EXPECT_EQ(ActiveScene(), c.scene);
    if (std::string_view(c.scene) == UiManager::kDefenseScene)
      EXPECT_EQ(Plays("miniGameBtn") - miniGame, 1);
  }
  // The crowd runner's button reaches every one of its three levels, and only those.
  std::set<std::string> seen;
  for (int draw = 0; draw < 12 && seen.size() < UiManager::kCrowdScenes.size(); ++draw) {
    LoadRunner();
    ASSERT_TRUE(game().Tap("SideButtons/Tallyhorde")) << game().lastError();
    game().Step(3);
    seen.insert(ActiveScene());
  }
  EXPECT_EQ(seen,
            std::set<std::string>(UiManager::kCrowdScenes.begin(), UiManager::kCrowdScenes.end()));
}

}  // namespace
}  // namespace Quakestride::runnertest
