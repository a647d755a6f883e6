// The settings drawer and the user-name panel in the home scene as the game installs them,
// played by taps.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shell/sound/SoundManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kOverlay = "LoadingOverlay";
constexpr const char* kRatingLater = "PanelAppRating/RatePanel/LaterButton";
constexpr const char* kTab = "SettingsLayer/UnderLayer/btnSettigs";
constexpr const char* kSoundOn = "SettingsLayer/UnderLayer/SoundOn";
constexpr const char* kSoundOff = "SettingsLayer/UnderLayer/SoundOff";
constexpr const char* kRestore = "SettingsLayer/UnderLayer/Restore";

class HomeSettings : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-shell-settings-home"};
  e2e::GameRun game_{dir_.path() / "data"};

  void PassStartUp() {
    ASSERT_TRUE(game_.WaitGone(kOverlay, 5.0f));
    ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
    game_.Step(2);
    if (game_.Has(kRatingLater)) ASSERT_TRUE(game_.Tap(kRatingLater));
    game_.Step();
  }
  bool Reaches(const char* path) const {
    return game_.TopmostAt(path).find(path) != std::string::npos;
  }
  static bool ShowcaseShown() {
    auto* showcase = StartPanelProduct::Instance();
    if (!showcase) return false;
    for (const auto& model : showcase->selectedFighters3D)
      if (model && !model->activeSelf()) return false;
    return true;
  }
};

// The hub's settings button is the drawer's own tab: a tap slides the drawer open in 0.5 s, a tap
// on its sound toggle turns the sound off, and the next run starts with the sound off.
TEST_F(HomeSettings, TheDrawerOpensByItsTabAndTheSoundSettingIsKept) {
  game_.Start();
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NE(StartPanelFight::Instance(), nullptr);
  SettingsLayer* drawer = SettingsLayer::SharedManager();
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(StartPanelFight::Instance()->btnSettings.get(), drawer->btnSettigs.get());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), 1);
  ASSERT_TRUE(Reaches(kTab)) << "a tap on the tab reaches " << game_.TopmostAt(kTab);

  ASSERT_TRUE(game_.Tap(kTab));
  game_.Advance(0.6f);
  EXPECT_TRUE(drawer->isSettingsOn);
  ASSERT_TRUE(Reaches(kSoundOn)) << "the open drawer's toggle is covered by "
                                 << game_.TopmostAt(kSoundOn);
  ASSERT_TRUE(game_.Tap(kSoundOn));
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), 0);
  ASSERT_TRUE(Reaches(kTab));
  ASSERT_TRUE(game_.Tap(kTab));
  game_.Advance(0.6f);
  EXPECT_FALSE(drawer->isSettingsOn);

  game_.Restart();
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(game_.Has(kSoundOff));
  EXPECT_FALSE(game_.Has(kSoundOn));
}

TEST_F(HomeSettings, TheTemplateOpensTheHomeDrawer) {
  game_.Start();
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  SettingsLayer* drawer = SettingsLayer::SharedManager();
  ASSERT_NE(drawer, nullptr);
  engine::GameObject* made =
      PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kSettingsLayer, nullptr);
  EXPECT_EQ(made, &drawer->gameObject());
  EXPECT_TRUE(drawer->isSettingsOn);
}

// The drawer's user button opens the name panel over the hub, with the creatures of the home
// hidden behind it; a submitted name is stored, keeps the wallet and brings them back.
TEST_F(HomeSettings, TheNamePanelHidesTheShowcaseAndKeepsTheWallet) {
  game_.Start();
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  const int coins = ResourcesData::sharedManager().AmountOfResources(1);
  ASSERT_TRUE(ShowcaseShown());
  ASSERT_TRUE(game_.Tap(kTab));
  game_.Advance(0.6f);
  ASSERT_TRUE(game_.Tap(kRestore));
  ASSERT_TRUE(game_.WaitFor("PanelUser", 1.0f));
  game_.Step();
  EXPECT_FALSE(ShowcaseShown());
  ASSERT_TRUE(game_.Tap("PanelUser/Box/UserName"));
  game_.host().Type("Nemo");
  ASSERT_TRUE(game_.Tap("PanelUser/Box/Submit"));
  ASSERT_TRUE(game_.WaitGone("PanelUser", 1.0f));
  EXPECT_EQ(engine::PlayerPrefs::GetString("username"), "Nemo");
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(1), coins);
  EXPECT_TRUE(ShowcaseShown());
}

}  // namespace
