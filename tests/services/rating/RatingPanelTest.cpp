/*
 * Drives the star rating panel through its own buttons and checks the traces a press leaves: which
 * objects are active, the stored preferences and the URLs the platform was asked to open. Each
 * test starts in an empty scene with a RateGame already installed, creates the panel through the
 * panel registry and lets one step run. The panel opens hidden, so a test that presses something
 * shows it first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/notifications/ServiceRun.h"
#include "src/services/rating/RateGame.h"
#include "src/services/rating/RatingPanel.h"
#include "src/shell/home/PanelRegistry.h"

namespace {

using Tovrik::RateGame;

class RatingPanelTest : public servicestest::ServiceRun {
 protected:
  void SetUp() override {
    ServiceRun::SetUp();
    auto& scenes = engine::Process::Current().scenes();
    scenes.Register("Blank", 0, [](engine::Scene&) {});
    scenes.LoadSceneNow("Blank");
    // Installed before a panel exists, so the shared instance is already taken when the panel
    // brings its own RateGame component.
    RateGame::Install();
  }
  engine::GameObject& Open() {
    engine::GameObject* panel = PanelRegistry::Current().Instantiate(13, nullptr);
    EXPECT_NE(panel, nullptr);
    Step();
    return *panel;
  }
  // The star panel waits hidden; show it as its owner would before a person presses it.
  static engine::GameObject& Shown(engine::GameObject& panel) {
    panel.transform().Find("Dim")->gameObject().SetActive(true);
    panel.transform().Find("RatePanel")->gameObject().SetActive(true);
    return panel;
  }
  static engine::Button& ButtonAt(engine::GameObject& panel, const std::string& path) {
    engine::GameObject* found =
        panel.transform().Find(path) ? &panel.transform().Find(path)->gameObject() : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return *found->GetComponent<engine::Button>();
  }
};

TEST_F(RatingPanelTest, StarsFillAcceptOpensTheStoreAboveThreeAndTheInstanceStaysItsOwn) {
  engine::GameObject& panel = Shown(Open());
  auto* rate = panel.GetComponent<RateGame>();
  ASSERT_NE(rate, nullptr);
  EXPECT_NE(&RateGame::Instance(), rate);  // the panel's copy never becomes the instance
  engine::Button& accept = ButtonAt(panel, "RatePanel/AcceptButton");
  // With no star chosen, Accept cannot be pressed; choosing one unlocks it.
  EXPECT_FALSE(accept.interactable());
  ButtonAt(panel, "RatePanel/Star4").Press();
  EXPECT_TRUE(accept.interactable());
  for (int star = 1; star <= 5; ++star) {
    // The first child of a star is its fill, so child order matters here. After Star4, fills 1 to
    // 4 are active and 5 is not.
    auto& fill = ButtonAt(panel, "RatePanel/Star" + std::to_string(star)).transform();
    EXPECT_EQ(fill.children()[0]->gameObject().activeSelf(), star <= 4) << star;
  }
  accept.Press();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RateGame::IS_APP_RATED), 1);
  ASSERT_EQ(engine::Process::Current().platform().OpenedUrls().size(), 1u);
}

TEST_F(RatingPanelTest, OpensHiddenSoTheHomeScreenStaysUsable) {
  engine::GameObject& panel = Open();
  EXPECT_FALSE(panel.transform().Find("Dim")->gameObject().activeSelf());
  EXPECT_FALSE(panel.transform().Find("RatePanel")->gameObject().activeSelf());
}

TEST_F(RatingPanelTest, NeverMarksRatedWithoutTheStoreAndLaterPostpones) {
  engine::GameObject& first = Shown(Open());
  ButtonAt(first, "RatePanel/LaterButton").Press();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RateGame::REMIND_RATING), 4);
  EXPECT_FALSE(first.activeSelf());
  engine::GameObject& second = Shown(Open());
  ButtonAt(second, "RatePanel/NeverButton").Press();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RateGame::IS_APP_RATED), 1);
  // The URL list covers both presses in this test, so it shows that neither Later nor Never opened
  // the store.
  EXPECT_TRUE(engine::Process::Current().platform().OpenedUrls().empty());
}

}  // namespace
