/*
 * Starts the settings drawer inside a real engine process and checks what it stores, which buttons
 * it shows, how loud the listener is and where the drawer stands. Tests put preferences or the VIP
 * port in place first and then call StartDrawer(), because the drawer reads them as it starts.
 * Restart() ends the process but keeps the data folder, so values read after it have survived
 * through the preference store. Audio() gives the recorded plays, and tests clear them before
 * counting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/sound/SoundManager.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

using engine::PlayerPrefs;

class SettingsLayerRun : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }

  // What a home start makes: the sound manager and a closed drawer, started.
  SettingsLayer& StartDrawer() {
    // The sound manager comes before the drawer because the drawer's buttons play their tap sounds
    // through it. The single frame then lets both components start, which is when stored settings
    // reach the buttons and the listener.
    SoundManager::Build();
    SettingsLayer* drawer = SettingsLayer::Build(nullptr).GetComponent<SettingsLayer>();
    Step();
    return *drawer;
  }
  // Reads the button's own active flag, and an empty reference counts as not shown.
  static bool Shown(const SettingsLayer::ButtonRef& button) {
    return button && button->gameObject().activeSelf();
  }
  static engine::Vector2 PositionOf(const engine::Handle<engine::GameObject>& obj) {
    return engine::RectTransform::Of(*obj).position();
  }
};

TEST_F(SettingsLayerRun, FirstStartTurnsBothSettingsOn) {
  ASSERT_FALSE(PlayerPrefs::HasKey("sound"));
  SettingsLayer& drawer = StartDrawer();
  EXPECT_EQ(SettingsLayer::SharedManager(), &drawer);
  // The default of -1 tells a missing key from a stored 0, so this proves that the start wrote the
  // value.
  EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 1);
  // The spelling is part of the stored key. Any other spelling would read the default of -1 here.
  EXPECT_EQ(PlayerPrefs::GetInt("virbration", -1), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(Shown(drawer.btnSoundOn));
  EXPECT_FALSE(Shown(drawer.btnSoundOff));
  EXPECT_TRUE(Shown(drawer.btnVibrationOn));
  EXPECT_FALSE(Shown(drawer.btnVibrationOff));
}

// Each toggle, tapped off and on, is stored under its exact key and restored by the next run.
TEST_F(SettingsLayerRun, TogglesPersistAcrossRuns) {
  struct Case {
    const char* key;
    // Pointers to members let one row address the same button on each drawer built after a
    // restart.
    SettingsLayer::ButtonRef SettingsLayer::*onButton;
    SettingsLayer::ButtonRef SettingsLayer::*offButton;
    bool sound;
  };
  const Case cases[] = {
      {"sound", &SettingsLayer::btnSoundOn, &SettingsLayer::btnSoundOff, true},
      {"virbration", &SettingsLayer::btnVibrationOn, &SettingsLayer::btnVibrationOff, false},
  };
  for (const Case& c : cases) {
    // A pointer, not a reference, because Restart() ends the process that owns this drawer and the
    // variable must then move to the new one.
    SettingsLayer* drawer = &StartDrawer();
    (drawer->*c.onButton)->Press();  // the visible "on" button turns it off
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0) << c.key;
    EXPECT_TRUE(Shown(drawer->*c.offButton)) << c.key;
    if (c.sound) {
      EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    }

    Restart();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);  // a new run, before the home starts
    drawer = &StartDrawer();
    // Starting again must not overwrite the stored 0 with the first-start value of 1.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0) << c.key;
    EXPECT_TRUE(Shown(drawer->*c.offButton)) << c.key;
    EXPECT_FALSE(Shown(drawer->*c.onButton)) << c.key;
    if (c.sound) {
      EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    }

    (drawer->*c.offButton)->Press();  // and on again
    Restart();
    drawer = &StartDrawer();
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 1) << c.key;
    EXPECT_TRUE(Shown(drawer->*c.onButton)) << c.key;
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    // The next row needs a process without this row's drawer and sound manager. The data folder
    // carries over, with this row's setting back at 1.
    Restart();
  }
}

TEST_F(SettingsLayerRun, AnOddStoredValueIsLeftAsStored) {
  // Both values must be stored before the drawer starts, or it would find no keys and write 1.
  // Neither 7 nor -2 is one of the two states 0 and 1.
  PlayerPrefs::SetInt("sound", 7);
  PlayerPrefs::SetInt("virbration", -2);
  SettingsLayer& drawer = StartDrawer();
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("virbration"), -2);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  // The buttons keep the state they were built with.
  EXPECT_TRUE(Shown(drawer.btnSoundOn) && Shown(drawer.btnSoundOff));
}

TEST_F(SettingsLayerRun, SettingsButtonSlidesTheDrawerOpenAndBack) {
  SettingsLayer& drawer = StartDrawer();
  const engine::Vector2 closed = drawer.startPos->position();
  const engine::Vector2 open = drawer.desiredPos->position();
  // The layer must begin at the closed position, or the comparisons of the slide below would mean
  // nothing.
  ASSERT_EQ(PositionOf(drawer.imgUnderLayer).x, closed.x);
  Audio().ClearRecords();

  drawer.SettingsCallBack();
  EXPECT_TRUE(drawer.isSettingsOn);
  EXPECT_EQ(Audio().PlayCount("TapButton"), 1);
  // This is 15 frames, partway through the slide. Only the two bounds are checked, so the easing
  // curve may change without breaking the test. Opening moves towards smaller x.
  Advance(0.25f);
  const float midway = PositionOf(drawer.imgUnderLayer).x;
  EXPECT_LT(midway, closed.x);
  EXPECT_GT(midway, open.x);
  // Together with the first 0.25 s this makes 33 frames, or 0.55 s, by which time the slide must
  // have ended. The way back gets the same time in one go.
  Advance(0.3f);
  EXPECT_FLOAT_EQ(PositionOf(drawer.imgUnderLayer).x, open.x);
  EXPECT_FLOAT_EQ(PositionOf(drawer.imgUnderLayer).y, open.y);

  drawer.SettingsCallBack();
  EXPECT_FALSE(drawer.isSettingsOn);
  Advance(0.55f);
  EXPECT_FLOAT_EQ(PositionOf(drawer.imgUnderLayer).x, closed.x);
  EXPECT_EQ(Audio().PlayCount("TapButton"), 2);
}

// A VIP port with a fixed level, whose rewards are zero and whose button calls do nothing, so a
// test depends on the level alone.
class FixedVip final : public VipPort {
 public:
  explicit FixedVip(int level) : level_(level) {}
  int GetVIPLevel() const override { return level_; }
  int GetBrewlReward(int) const override { return 0; }
  int GetSnipeReward(int) const override { return 0; }
  void ShowVIPButton() override {}
  void HideVIPButton() override {}

 private:
  int level_;
};

TEST_F(SettingsLayerRun, VipButtonShowsTheLevelPlusOneAndPlaysItsSound) {
  // The port has to be in place before the drawer starts, since the label is already expected
  // after that one frame. Level 2 reads as "3".
  ShellPorts::Current().SetVip(std::make_shared<FixedVip>(2));
  SettingsLayer& drawer = StartDrawer();
  EXPECT_EQ(drawer.txtVipLvl->text(), "3");
  Audio().ClearRecords();
  drawer.btnVIPStatus->Press();  // no home loader here: only the sound
  EXPECT_EQ(Audio().PlayCount("btnVipTap"), 1);
}

TEST_F(SettingsLayerRun, ChineseBuildHidesTheVipButton) {
  PlayerPrefs::SetInt("IsChineseVersion", 1);
  SettingsLayer& drawer = StartDrawer();
  EXPECT_FALSE(Shown(drawer.btnVIPStatus));
}

}  // namespace
