/*
 * Builds the two haptic test panels from their registered templates and works their controls on
 * simulated time. The fixture makes an empty scene active and registers the templates, which has
 * to happen before a test asks for a panel. After creating a panel each test steps one frame, then
 * reads the component it needs.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "core/CoreRun.h"
#include "src/services/haptics/HapticTestPanels.h"
#include "src/services/haptics/MySlider.h"
#include "src/services/haptics/PanelHapticMagTester.h"
#include "src/services/haptics/PanelHapticTester.h"
#include "src/shell/home/PanelRegistry.h"

namespace {

class HapticPanelsTest : public shelltest::CoreRun {
 protected:
  void SetUp() override {
    CoreRun::SetUp();
    auto& scenes = engine::Process::Current().scenes();
    scenes.Register("Blank", 0, [](engine::Scene&) {});
    scenes.LoadSceneNow("Blank");
    Tovrik::HapticTestPanels::Register();
  }
  static void Advance(float s) { engine::Process::Current().loop().Advance(s); }
  static void Step() { engine::Process::Current().loop().Step(1.0f / 60.0f); }
};

TEST_F(HapticPanelsTest, MagnitudeTesterPlaysADiscreteHapticEveryDelayDuringTheDuration) {
  engine::GameObject* panel =
      PanelRegistry::Current().InstantiateTemplate(Tovrik::HapticTestPanels::kMagTester, nullptr);
  ASSERT_NE(panel, nullptr);
  // One frame lets the panel finish starting up before its controls are read or changed.
  Step();
  auto* tester = panel->GetComponent<PanelHapticMagTester>();
  ASSERT_NE(tester, nullptr);
  EXPECT_EQ(tester->sliderDelay->Title(), "Delay In Between");
  tester->sliderDuration->slider->setValue(1.0f);
  tester->sliderDelay->slider->setValue(0.25f);
  EXPECT_EQ(tester->sliderDelay->txtSliderValue->text(), "0.25");
  tester->PlayHaptic();
  // A second run started here would add its own haptics and could push the count past the upper
  // bound of 4.
  tester->PlayHaptic();  // ignored while playing
  // Slightly more than the 1 s duration, so the playing flag has had time to drop.
  Advance(1.1f);
  EXPECT_FALSE(tester->hapticPlaying);
  // One every 0.25 s of the 1 s: the first once 0.25 s have passed, so three or four.
  EXPECT_GE(tester->discreteCount(), 3);
  EXPECT_LE(tester->discreteCount(), 4);
  // A continuous haptic has no gaps, so its delay slider is hidden.
  tester->isContinuous->setIsOn(true);
  EXPECT_FALSE(tester->sliderDelay->gameObject().activeSelf());
}

TEST_F(HapticPanelsTest, TesterMakesAButtonPerEntryAndLocksThemForTheClip) {
  engine::GameObject* panel =
      PanelRegistry::Current().InstantiateTemplate(Tovrik::HapticTestPanels::kTester, nullptr);
  ASSERT_NE(panel, nullptr);
  Step();
  auto* tester = panel->GetComponent<Tovrik::PanelHapticTester>();
  ASSERT_EQ(tester->btns.size(), 3u);
  // The template itself stays hidden; the three buttons in the list are the ones made for the
  // entries.
  EXPECT_FALSE(tester->buttonTemplate->gameObject().activeSelf());
  tester->AddCharacterToPattern('o');
  tester->AddCharacterToPattern('O');
  // Erasing removes the newest character, so "oO" goes back to "o".
  tester->EraseCharacterFromPattern();
  EXPECT_EQ(tester->typedPattern(), "o");
  tester->btns[0]->Press();
  // Pressing one button locks another as well, until the first entry's clip has run out. The extra
  // 0.2 s below leaves room for the unlock.
  EXPECT_FALSE(tester->btns[1]->interactable());
  Advance(tester->cNps[0].audioClip->length() + 0.2f);
  EXPECT_TRUE(tester->btns[1]->interactable());
}

TEST(MySlider, ValueIsRoundedToTwoDecimals) {
  EXPECT_EQ(MySlider::Format(0.256f), "0.26");
  EXPECT_EQ(MySlider::Format(1), "1.00");
}

}  // namespace
