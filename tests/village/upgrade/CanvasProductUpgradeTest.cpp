#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "src/village/upgrade/CanvasProductUpgrade.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class CanvasProductUpgradeTest : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }
};

// Once initialised the view's canvas hides the home's canvas until it is switched off; before
// that, switching it off leaves the home's canvas as it was.
TEST_F(CanvasProductUpgradeTest, HidesTheMainCanvasWhileItShows) {
  engine::GameObject& main = engine::GameObject::Create("Canvas");
  engine::GameObject& view = engine::GameObject::Create("CreatureView");
  view.AddComponent<engine::Canvas>();
  auto& canvas = view.AddComponent<CanvasProductUpgrade>();

  main.SetActive(false);
  view.SetActive(false);
  EXPECT_FALSE(main.activeSelf()) << "an uninitialised view showed the main canvas";
  view.SetActive(true);
  main.SetActive(true);

  canvas.Init(main);
  EXPECT_FALSE(main.activeSelf());
  EXPECT_EQ(view.GetComponent<engine::Canvas>()->renderMode(),
            engine::RenderMode::ScreenSpaceCamera);
  view.SetActive(false);
  EXPECT_TRUE(main.activeSelf());
}

}  // namespace
