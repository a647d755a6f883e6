/*
 * Drives the consent controller and its pre-prompt panel, and judges them by the events sent, the
 * prompt object left in the scene and the small record of asks. Each test begins with an empty
 * scene active and the prompt template registered, so ShowPrompt can build its panel. The remote
 * value "IDFAPopupType" is changed between calls, since it decides what the next ShowPrompt does.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/notifications/ServiceRun.h"
#include "src/services/consent/IDFAAccessController.h"
#include "src/services/consent/PanelIDFAPrompt.h"
#include "src/services/standins/consent/TrackingConsentRecord.h"

namespace {

using Tovrik::IDFAAccessController;
using Tovrik::PanelIDFAPrompt;

class ConsentTest : public servicestest::ServiceRun {
 protected:
  void SetUp() override {
    // The base run is set up first because the scene and the template are then registered with the
    // current process.
    ServiceRun::SetUp();
    auto& scenes = engine::Process::Current().scenes();
    scenes.Register("Blank", 0, [](engine::Scene&) {});
    scenes.LoadSceneNow("Blank");
    PanelIDFAPrompt::RegisterTemplate();
  }
};

TEST_F(ConsentTest, TheAsksShowNothingSendNothingAndStoreNothing) {
  EXPECT_FALSE(IDFAAccessController::AskIDFAAccessAtTheBeginning());
  EXPECT_FALSE(IDFAAccessController::AskIDFAAccessAtLevel(3));
  EXPECT_FALSE(IDFAAccessController::AskIDFAAccessAtLevel(8));
  // Letting the run move on before the checks gives late events or a late prompt time to appear.
  Step(2);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(PanelIDFAPrompt::promptObject(), nullptr);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(IDFAAccessController::KEY_ASKED_AT_BEGINNING));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(IDFAAccessController::KEY_LAST_ACCESS_ASKED_LEVEL));
  const auto& record = Tovrik::TrackingConsentRecord::Current();
  EXPECT_EQ(record.asksAtBeginning, 1);
  EXPECT_EQ(record.askedLevels, (std::vector<int>{3, 8}));
}

TEST_F(ConsentTest, PromptStyleChoosesDirectRequestPrePromptOrNothing) {
  IDFAAccessController::ShowPrompt();  // default 0
  EXPECT_EQ(Events(), std::vector<std::string>{"IDFA_AccessRequested"});
  // Style 1 does nothing: the single event counted below is still the one from the default style.
  SetRemote("IDFAPopupType", "1");
  IDFAAccessController::ShowPrompt();
  EXPECT_EQ(Events().size(), 1u);
  EXPECT_EQ(PanelIDFAPrompt::promptObject(), nullptr);
}

TEST_F(ConsentTest, PrePromptIsReplacedNotStackedAndItsAnswersCloseIt) {
  SetRemote("IDFAPopupType", "2");
  SetRemote("IDFAMsg", "May we?");
  IDFAAccessController::ShowPrompt();
  engine::GameObject* first = PanelIDFAPrompt::promptObject();
  ASSERT_NE(first, nullptr);
  IDFAAccessController::ShowPrompt();
  engine::GameObject* second = PanelIDFAPrompt::promptObject();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // The replaced prompt is given a frame to go away, so the search by name must then find the
  // second one.
  Step();
  EXPECT_EQ(engine::Process::Current().scenes().activeScene().Find("CanvasIDFAPrompt"), second);
  auto* prompt = second->GetComponent<PanelIDFAPrompt>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->txtMsg->text(), "May we?");
  prompt->btnNotNow->Press();
  Step();
  EXPECT_EQ(PanelIDFAPrompt::promptObject(), nullptr);
  EXPECT_EQ(Events(), std::vector<std::string>{"IDFA_BtnNotNowPressed"});

  IDFAAccessController::ShowPrompt();
  Step();
  PanelIDFAPrompt::promptObject()->GetComponent<PanelIDFAPrompt>()->btnAllow->Press();
  Step();
  // Events pile up over the test, so the newest is compared; the one from the earlier "not now"
  // press is still in the list.
  EXPECT_EQ(Events().back(), "IDFA_BtnAllowPressed");
}

TEST_F(ConsentTest, RequestAccessAnswersTrueAtOnceAndPermissionEvents) {
  // The fulfil slot is the run's own and no request answers through it.
  EXPECT_FALSE(IDFAAccessController::RequestFulfillCallback());
  int fulfilled = 0;
  IDFAAccessController::RequestFulfillCallback() = [&](bool) { ++fulfilled; };
  bool answer = false;
  // The callback runs before RequestAccess returns, so no step is needed before the check. The
  // null callback after it must be accepted too.
  IDFAAccessController::RequestAccess([&](bool granted) { answer = granted; });
  IDFAAccessController::RequestAccess(nullptr);
  EXPECT_TRUE(answer);
  EXPECT_EQ(fulfilled, 0);
  ASSERT_TRUE(IDFAAccessController::RequestFulfillCallback());
  IDFAAccessController::ProcessPermission(true);
  IDFAAccessController::ProcessPermission(false);
  EXPECT_EQ(Events(), (std::vector<std::string>{"IDFA_AccessGranted", "IDFA_AccessDenied"}));
}

}  // namespace
