/*
 * Drives the home scene's UIManager through panel requests and checks which screens are built,
 * reused or ignored, and under which canvas they land. The recording screens of the base fixture
 * supply the evidence: `opened` counts the builds, and the object names let a test find the
 * instances. Some ids lead elsewhere, to a scene load or to a port, and those tests install small
 * recording ports. The last tests cover the ad counters and the wallet's alert.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Text.h"
#include "shell/home/HomeRun.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/alerts/AlertView.h"
#include "src/shell/alerts/AlertViewManager.h"
#include "src/core/AppDelegate.h"
#include "src/shell/home/Panel.h"
#include "src/shell/ports/ShellPorts.h"

namespace {

using hometest::HomeRun;

class PanelLoader : public HomeRun {
 protected:
  void SetUp() override {
    StartRun();
    LoadHome();
    // The home's start has already opened panels; clearing here lets each test count from zero.
    opened.clear();
  }
  // Keeps the last match instead of stopping at the first, so it relies on the scene listing
  // objects in creation order. Objects waiting to be destroyed are skipped, and null means that
  // none is alive.
  engine::GameObject* Newest(int id) {
    engine::GameObject* newest = nullptr;
    for (const auto& obj : engine::Process::Current().scenes().activeScene().objects())
      if (!obj->pendingDestroy() && obj->name() == "Panel" + std::to_string(id)) newest = obj.get();
    return newest;
  }
};

TEST_F(PanelLoader, KeepModes) {
  struct Case {
    int id;
    const char* mode;
    int afterTwoOpens;         // instances built by two requests
    int afterReopenInactive;   // after the newest is deactivated and asked for again
    bool reopenActivates;      // that request shows the deactivated instance again
    int afterReopenDestroyed;  // after the newest destroys itself and is asked for again
    bool getPanelIsNewest;     // GetPanel answers the newest instance (else the loader's object)
  };
  // Traced for 2: two requests build one instance, the third shows it again, and only its
  // destruction leads to a second build. For 11 the third request is ignored and the instance
  // stays hidden. For 13 every request builds, giving 2, 3 and 4.
  const Case cases[] = {
      {2, "Kept", 1, 1, true, 2, true},
      {11, "Once", 1, 1, false, 2, true},
      {13, "New", 2, 3, false, 4, true},
      {107, "Unkept", 2, 3, false, 4, false},
      {104, "New, not answered by GetPanel", 2, 3, false, 4, false},
  };
  UIManager& manager = Manager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    opened.clear();
    manager.LoadStorePanel(c.id);
    manager.LoadStorePanel(c.id);
    EXPECT_EQ(static_cast<int>(opened.size()), c.afterTwoOpens);
    engine::GameObject* newest = Newest(c.id);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(manager.GetPanel(c.id), c.getPanelIsNewest ? newest : &manager.gameObject());

    newest->SetActive(false);
    manager.LoadStorePanel(c.id);
    EXPECT_EQ(static_cast<int>(opened.size()), c.afterReopenInactive);
    EXPECT_EQ(newest->activeSelf(), c.reopenActivates);

    // Looked up again because the modes that always build have just made another instance, so
    // `newest` may no longer be the last one.
    engine::GameObject* last = Newest(c.id);
    engine::GameObject::Destroy(*last);
    Step();  // the destroy takes effect at the end of the frame
    // Left to the modes that hold a single instance. For 13, two older instances are still in the
    // scene at this point.
    if (c.getPanelIsNewest && c.afterTwoOpens == 1) {
      EXPECT_EQ(manager.GetPanel(c.id), nullptr);  // a self-destroyed kept panel reads absent
    }
    manager.LoadStorePanel(c.id);
    EXPECT_EQ(static_cast<int>(opened.size()), c.afterReopenDestroyed);
    if (c.getPanelIsNewest) {
      EXPECT_EQ(manager.GetPanel(c.id), Newest(c.id));
    }
  }
}

TEST_F(PanelLoader, OpeningAnAliveHomePanelDoesNothingEvenWhenHidden) {
  UIManager& manager = Manager();
  engine::GameObject* home = manager.GetPanel(1);
  ASSERT_NE(home, nullptr);
  // Panel 1 differs from a kept panel such as 2: a request does not bring the hidden instance
  // back.
  home->SetActive(false);
  manager.LoadStorePanel(1);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(home->activeSelf());
}

TEST_F(PanelLoader, PanelsArePlacedOnTheirCanvas) {
  UIManager& manager = Manager();
  // Panel 1 is already alive from the home's start, so its request builds nothing and the check
  // looks at that first instance.
  const std::pair<int, engine::Handle<engine::GameObject>*> cases[] = {
      {1, &manager.Canvas1080_1920}, {2, &manager.AnimationCanvas},     {4, &manager.Canvas},
      {13, &manager.GameCanvas},     {103, &manager.LeaderBoardCanvas}, {106, &manager.iapCanvas}};
  for (const auto& [id, canvas] : cases) {
    manager.LoadStorePanel(id);
    engine::GameObject* panel = Newest(id);
    ASSERT_NE(panel, nullptr) << id;
    EXPECT_EQ(panel->transform().parent(), &(*canvas)->transform()) << id;
  }
}

TEST_F(PanelLoader, IdsOutsideTheTableAndIdsWithoutAScreenOpenNothing) {
  UIManager& manager = Manager();
  // Recording screens exist for every id in the table, so an empty `opened` shows that none of
  // these requests reached one.
  for (int id : {108, 141, 0, 999, -1}) manager.LoadStorePanel(id);
  EXPECT_TRUE(opened.empty());

  EndRun();
  StartRun(hometest::kWallClock, false);  // no screens registered but the shell's home
  LoadHome();
  UIManager& bare = Manager();
  bare.LoadStorePanel(2);
  bare.LoadStorePanel(106);
  EXPECT_EQ(bare.GetPanel(2), nullptr);
  EXPECT_EQ(bare.iapPanel.get(), nullptr);
}

TEST_F(PanelLoader, Panel40LoadsTheBattleSceneAndPanel301AsksTheBoardLoader) {
  struct Board : PgBoardPort {
    engine::Transform* canvas = nullptr;
    int calls = 0;
    void LoadPgBoard(engine::Transform* c) override { canvas = c, ++calls; }
  };
  auto board = std::make_shared<Board>();
  ShellPorts::Current().SetPgBoard(board);
  UIManager& manager = Manager();
  manager.LoadStorePanel(301);
  EXPECT_EQ(board->calls, 1);
  // The board loader receives the transform of the plain Canvas and decides itself what to build
  // there.
  EXPECT_EQ(board->canvas, &manager.Canvas->transform());

  auto& scenes = engine::Process::Current().scenes();
  scenes.Register("Battle", 1, [](engine::Scene&) {});
  manager.LoadStorePanel(40);
  // After this step `manager` refers to a destroyed loader and must not be used, which is why the
  // board is checked first.
  Step();
  EXPECT_EQ(scenes.activeScene().buildIndex(), 1);
  EXPECT_EQ(UIManager::sharedManager(), nullptr);  // the loader went with the home scene
}

TEST_F(PanelLoader, ChooseTeamOpensPanel5ForTheCampaign) {
  struct Team : ChooseTeamPort {
    engine::GameObject* panel = nullptr;
    int battleType = 0;
    void AssignValue(engine::GameObject& p, int type, bool) override {
      panel = &p, battleType = type;
    }
  };
  auto team = std::make_shared<Team>();
  ShellPorts::Current().SetChooseTeam(team);
  // One click has to do three things: open panel 5, store battle type 1 in AppDelegate, and hand
  // that same panel and type to the port.
  Manager().OnClickChooseTeam();
  EXPECT_EQ(opened, std::vector<int>{5});
  EXPECT_EQ(AppDelegate::sharedManager().selectedBattleType, 1);
  EXPECT_EQ(team->panel, Newest(5));
  EXPECT_EQ(team->battleType, 1);
}

TEST_F(PanelLoader, AdCountersCountUp) {
  UIManager& manager = Manager();
  EXPECT_EQ(manager.GetRewardedData(), 0);
  // The two counters are separate: two rewarded updates and one interstitial update must read 2
  // and 1.
  manager.UpdateRewardedData();
  manager.UpdateRewardedData();
  manager.UpdateInterstitialData();
  EXPECT_EQ(manager.GetRewardedData(), 2);
  EXPECT_EQ(manager.GetInterstitialData(), 1);
}

TEST_F(PanelLoader, TheWalletsShortfallAlertOpensInTheHomeScene) {
  // One billion is more than the wallet holds, so the check fails and the alert is up when the
  // call returns, without a frame in between.
  EXPECT_FALSE(ResourcesData::sharedManager().CheckResourceAvailable(1, 1'000'000'000, true));
  AlertViewManager* alerts = AlertViewManager::sharedManager();
  ASSERT_NE(alerts, nullptr);
  EXPECT_EQ(alerts->tag, 1);
  auto* view = alerts->gameObject().GetComponentInChildren<AlertView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->txtTitle->text(), "Can't Purchase!");
  EXPECT_EQ(view->btnIndex, 3);  // "BUY" and "LATER"
}

}  // namespace
