/*
 * Checks the alert popups and the scene's manager that creates them and passes on their button
 * presses. A press travels from the button through its popup to the manager's callBack, whose
 * subscribers receive the popup's tag and the button's number; the fixture collects these pairs.
 * The report arrives during the press, while the popup is gone only after the next step, so the
 * tests step before checking that it closed. The last cases cover a missing manager, a second one
 * and a scene change.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/shell/alerts/AlertView.h"
#include "src/shell/alerts/AlertViewManager.h"
#include "src/shell/alerts/ButtonAlertView.h"
#include "tests/support/TempDir.h"

namespace {

using Press = std::pair<int, int>;  // (tag, button index)

// A scene with a canvas and an alert manager; no database is touched.
class Alerts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    engine::Process& process = engine::Process::Start(options);
    process.scenes().Register("WithAlerts", 0, [](engine::Scene& scene) {
      engine::GameObject& canvas = scene.CreateGameObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      scene.CreateGameObject("Alerts", &canvas.transform()).AddComponent<AlertViewManager>();
    });
    process.scenes().Register("Plain", 1,
                              [](engine::Scene& scene) { scene.CreateGameObject("Empty"); });
    process.scenes().LoadSceneNow("WithAlerts");
    // The manager is made by the scene's builder, so it can be fetched only after the load.
    manager_ = AlertViewManager::sharedManager();
    ASSERT_NE(manager_, nullptr);
    manager_->callBack.Subscribe([this](int tag, int index) { presses.emplace_back(tag, index); });
  }
  void TearDown() override { engine::Process::End(); }
  void Step() { engine::Process::Current().loop().Step(1.0f / 60.0f); }

  AlertView& Popup(int tag, const std::vector<std::string>& buttons) {
    engine::GameObject* popup = manager_->CreatePanelAlertView(tag);
    AlertView* view = popup->GetComponent<AlertView>();
    view->InitilizeAlertView("Can't Purchase!", "text");
    for (const auto& caption : buttons) view->AddButtonWithTitle(caption);
    Step();  // the popup and its buttons start
    return *view;
  }
  // Buttons are numbered from 1 but children from 0, so button 3 is child 2.
  engine::Button& ButtonOf(AlertView& view, int number) {
    return *view.btnContainer->transform()
                .GetChild(number - 1)
                ->gameObject()
                .GetComponent<engine::Button>();
  }
  // A handle turns false once its object is destroyed. Tests take one before the press, because a
  // plain reference could not be asked afterwards.
  bool Alive(engine::Handle<engine::GameObject> popup) { return static_cast<bool>(popup); }

  testsupport::TempDir dir_{"deepfin-shell-alerts"};
  AlertViewManager* manager_ = nullptr;
  std::vector<Press> presses;
};

TEST_F(Alerts, ButtonsAreNumberedInOrderAndAPressReportsAndCloses) {
  AlertView& view = Popup(1, {"BUY", "LATER", "MORE"});
  auto popup = view.gameObject().handle<engine::GameObject>();
  for (int number = 1; number <= 3; ++number) {
    engine::GameObject& button = view.btnContainer->transform().GetChild(number - 1)->gameObject();
    EXPECT_EQ(button.GetComponent<ButtonAlertView>()->index, number);
  }
  EXPECT_EQ(view.btnContainer->transform()
                .GetChild(1)
                ->gameObject()
                .GetComponentInChildren<engine::Text>()
                ->text(),
            "LATER");
  ButtonOf(view, 3).Press();
  // Checked before the step: tag 1 and button 3 are reported during the press itself.
  EXPECT_EQ(presses, (std::vector<Press>{{1, 3}}));
  EXPECT_EQ(manager_->buttonClickIndex, 3);
  Step();
  EXPECT_FALSE(Alive(popup));
}

TEST_F(Alerts, TheExitButtonClosesWithoutAReport) {
  AlertView& view = Popup(2, {"CLOSE"});
  auto popup = view.gameObject().handle<engine::GameObject>();
  view.btnExitAlertView->Press();
  Step();
  EXPECT_FALSE(Alive(popup));
  // Leaving by the exit button counts as no choice, so subscribers hear nothing.
  EXPECT_TRUE(presses.empty());
}

TEST_F(Alerts, EverySubscriberHearsEveryPressAndUnsubscribedOnesDoNot) {
  std::vector<Press> other;
  const int id = manager_->callBack.Subscribe(
      [&other](int tag, int index) { other.emplace_back(tag, index); });
  ButtonOf(Popup(101, {"Okay"}), 1).Press();
  manager_->callBack.Unsubscribe(id);
  ButtonOf(Popup(101, {"OK"}), 1).Press();
  // The fixture's subscriber hears both presses; the other one left after the first.
  EXPECT_EQ(presses, (std::vector<Press>{{101, 1}, {101, 1}}));
  EXPECT_EQ(other, (std::vector<Press>{{101, 1}}));
}

TEST_F(Alerts, APressInAnOlderPopupReportsThatPopupsTag) {
  AlertView& first = Popup(1, {"BUY", "LATER"});
  AlertView& second = Popup(101, {"OK"});
  // The manager's own tag follows the newest popup. A press in the older one must therefore report
  // the tag kept with that popup, 1, or both presses would read 101.
  EXPECT_EQ(manager_->tag, 101);
  ButtonOf(first, 1).Press();
  ButtonOf(second, 1).Press();
  EXPECT_EQ(presses, (std::vector<Press>{{1, 1}, {101, 1}}));
}

TEST_F(Alerts, WithoutAManagerAPressStillClosesThePopup) {
  AlertView& view = Popup(1, {"BUY"});
  auto popup = view.gameObject().handle<engine::GameObject>();
  // Destroys the canvas above the manager, which takes the manager and the popup below it along.
  engine::GameObject::Destroy(manager_->gameObject().transform().parent()->gameObject());
  // The popup lives under the manager; rebuild a lone popup to press.
  Step();
  EXPECT_FALSE(Alive(popup));
  EXPECT_EQ(AlertViewManager::sharedManager(), nullptr);

  // Built directly and without a parent, since no manager is left to create it. The press finds
  // nobody to report to but must still close the popup.
  engine::GameObject& lone = AlertView::Build(nullptr);
  AlertView* loneView = lone.GetComponent<AlertView>();
  loneView->AddButtonWithTitle("BUY");
  Step();
  auto loneHandle = lone.handle<engine::GameObject>();
  ButtonOf(*loneView, 1).Press();
  Step();
  EXPECT_FALSE(Alive(loneHandle));
  EXPECT_TRUE(presses.empty());
}

TEST_F(Alerts, OneManagerPerSceneAndNoneInASceneWithout) {
  engine::GameObject& second = engine::GameObject::Create("SecondAlerts");
  auto secondHandle = second.handle<engine::GameObject>();
  second.AddComponent<AlertViewManager>();
  Step();
  EXPECT_EQ(AlertViewManager::sharedManager(), manager_);
  // The newcomer's whole object is destroyed, not just its component, and the first manager stays
  // shared.
  EXPECT_FALSE(static_cast<bool>(secondHandle));

  engine::Process::Current().scenes().LoadScene("Plain");
  // LoadScene takes effect during a step, unlike LoadSceneNow in the set-up. The shared pointer is
  // cleared with the old scene rather than left pointing at a destroyed manager.
  Step();
  EXPECT_EQ(AlertViewManager::sharedManager(), nullptr);
}

}  // namespace
