#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/models/RenderTextureContainer.h"
#include "src/shell/settings/NotchFix.h"
#include "src/shell/settings/PanelHomeHelper.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/settings/TouchManager.h"
#include "tests/shell/hub/HubRun.h"

namespace hubtest {
namespace {

// The home has its touch manager, and the hub and its overlay stay inside the safe area.
TEST_F(HubRun, HomeTimesTouchesAndKeepsItsButtonsInsideTheSafeArea) {
  HomeWith(1);
  EXPECT_NE(TouchManager::Instance(), nullptr);
  engine::Process::Current().platform().SetSafeArea({0, 96, 1080, 1728});
  Step();
  for (engine::GameObject* area :
       {&Hub().gameObject(), &PanelHomeHelper::Instance()->gameObject()}) {
    SCOPED_TRACE(area->name());
    ASSERT_NE(area->GetComponent<Tovrik::NotchFix>(), nullptr);
    const auto& rect = engine::RectTransform::Of(*area);
    EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 0.95f);
  }
}

TEST_F(HubRun, GoalPointerWigglesEndlesslyAndTeamChoiceOpensUnderTheHub) {
  HomeWith(2);
  StartPanelFight& hub = Hub();
  engine::Transform* inside = &hub.transform();
  engine::GameObject& arrow = ShellUi::Rect("GoalArrow", inside, {100, 0}, {50, 50});
  hub.imgGoalArrow = ShellUi::AddImage(arrow, engine::Color::white()).handle<engine::Image>();
  hub.LoadGoalAnimation();
  EXPECT_FALSE(arrow.activeSelf());
  Advance(0.25f);
  EXPECT_NEAR(arrow.GetComponent<engine::RectTransform>()->anchoredPosition().x, 120.0f, 1.0f);
  Advance(0.45f);  // the flip at 0.5 s ends at 0.7 s
  EXPECT_NEAR(arrow.transform().localScale().x, -0.7f, 0.05f);
  Advance(2.0f);  // still going
  EXPECT_TRUE(hub.goalAnimSequence.IsActive());
  hub.LoadGoalAnimation();  // a second call replaces the running one
  EXPECT_TRUE(hub.goalAnimSequence.IsActive());

  engine::GameObject& badge = ShellUi::Rect("UserLevel", inside, {0, 0}, {50, 50});
  hub.imgUserLevel = ShellUi::AddImage(badge, engine::Color::white()).handle<engine::Image>();
  hub.ChooseTeamCallBack();  // no panel registered: only the badge goes
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_FALSE(hub.objChooseTeam);
  hub.preChooseTeam = [](engine::Transform* parent) -> engine::GameObject& {
    return engine::GameObject::Create("ChooseTeam", parent);
  };
  hub.ChooseTeamCallBack();
  ASSERT_TRUE(hub.objChooseTeam);
  EXPECT_EQ(hub.objChooseTeam->transform().parent(), &hub.transform());
}

TEST_F(HubRun, ChineseBuildHidesTheHubsOwnCoinPlus) {
  for (const int chinese : {0, 1}) {
    StartRun();
    LoadHome();
    engine::PlayerPrefs::SetInt(Constants::chineseVersion, chinese);
    engine::GameObject& hubObject = engine::GameObject::Create("Hub");
    hubObject.SetActive(false);
    auto& hub = hubObject.AddComponent<StartPanelFight>();
    engine::GameObject& plus = engine::GameObject::Create("btnCoinPlus");
    hub.btnCoinPlus = plus.AddComponent<engine::Button>().handle<engine::Button>();
    hub.HideCoinPlusInChineseBuild();
    EXPECT_EQ(plus.activeSelf(), chinese == 0) << chinese;
    engine::Process::End();
  }
}

TEST_F(HubRun, ShowcaseEmptiesTheSlotOfACatalogueIdAndShowsTheMarkers) {
  HomeWith(3);
  StartPanelProduct& showcase = Showcase();
  ASSERT_EQ(showcase.FilledSlotCount(), 3);
  const int id = showcase.selectedFightersData[1]->productInfo->productid;
  showcase.ShowAllProducts(id);
  EXPECT_EQ(showcase.FilledSlotCount(), 2);
  EXPECT_EQ(showcase.selected[1], 0);
  EXPECT_EQ(showcase.MarkerAlpha(1), 1.0f);
  ASSERT_TRUE(showcase.goAddProductSignHolder);
  EXPECT_TRUE(showcase.goAddProductSignHolder->activeSelf());
  showcase.ShowAllProducts(424242);  // no such creature shown: only the markers
  EXPECT_EQ(showcase.FilledSlotCount(), 2);

  engine::GameObject& arrow = engine::GameObject::Create("Arrow");
  showcase.RemoveArrowSprite();  // none set
  showcase.arrowSprite = arrow.handle<engine::GameObject>();
  showcase.RemoveArrowSprite();
  EXPECT_FALSE(arrow.activeSelf());
}

TEST_F(HubRun, CreaturePreviewTemplateIsInstalledWithTheHome) {
  StartRun();
  LoadHome();
  engine::GameObject* preview =
      PanelRegistry::Current().InstantiateTemplate(RenderTextureContainer::kTemplateName, nullptr);
  ASSERT_NE(preview, nullptr);
  auto* container = preview->GetComponent<RenderTextureContainer>();
  ASSERT_NE(container, nullptr);
  EXPECT_GT(preview->transform().position().x, 1.0f);  // moved away from the home's models
  engine::GameObject* model = container->ShowCharacter(2808);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().parent()->gameObject().name(), "CharHolder");
}

// The hub keeps what it built from its templates: the showcase under itself and the drawer with
// its settings button; the pick animation's background takes the selection sprite.
TEST_F(HubRun, HubHoldsWhatItBuiltAndTheBackgroundTakesTheSelectionSprite) {
  HomeWith(2);
  StartPanelFight& hub = Hub();
  ASSERT_TRUE(hub.objStartPanelProduct);
  EXPECT_EQ(hub.objStartPanelProduct->transform().parent(), &hub.transform());
  EXPECT_EQ(&Showcase().gameObject(), hub.objStartPanelProduct.get());
  ASSERT_TRUE(hub.settings);
  EXPECT_EQ(&hub.settings->gameObject(), hub.settingsLayer.get());
  EXPECT_EQ(hub.btnSettings.get(), hub.settings->btnSettigs.get());

  hub.ChangeBgForSelectionPage();  // no sprite set: only the tint
  EXPECT_EQ(hub.imgBg->sprite(), "");
  hub.selectionPageBgSprite = "SelectionPageBg";
  hub.ChangeBgForSelectionPage();
  EXPECT_EQ(hub.imgBg->sprite(), "SelectionPageBg");
}

// Each pick round ticks with the showcase's own clip and the final pick sounds its own.
TEST_F(HubRun, PickAnimationPlaysTheShowcasesClips) {
  HomeWith(2);
  auto* audio = engine::Process::Current().Get<engine::AudioSystem>().nullBackend();
  ASSERT_NE(audio, nullptr);
  StartPanelProduct& showcase = Showcase();
  EXPECT_TRUE(showcase.playerSelection);  // the home's tap sound until one is set
  showcase.playerSelection = std::make_shared<engine::AudioClip>("PickTick", "", 0.1f);
  showcase.randomPlayerSelected = std::make_shared<engine::AudioClip>("PickFinal", "", 0.5f);
  Click(Hub().btnPlay);
  Advance(1.5f);  // ten rounds and the final pick, before the round starts
  EXPECT_EQ(audio->PlayCount("PickTick"), 10);
  EXPECT_EQ(audio->PlayCount("PickFinal"), 1);
}

}  // namespace
}  // namespace hubtest
