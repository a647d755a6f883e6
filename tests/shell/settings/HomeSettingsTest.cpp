#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/settings/PanelUser.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/settings/SettingsSetup.h"
#include "src/shell/sound/SoundManager.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

// The home scene with the settings installed, over two runs.
class HomeSettingsRun : public settingstest::ShellRun {
 protected:
  void StartHome() {
    engine::Process& process = StartRun();
    RegisterShellScenes(process.scenes());
    SettingsSetup::Register();
    process.scenes().LoadSceneNow(HomeScene::kName);
    Step();
  }
};

TEST_F(HomeSettingsRun, HomeStartAppliesTheStoredSoundSetting) {
  StartHome();
  SettingsLayer* drawer = SettingsLayer::SharedManager();
  ASSERT_NE(drawer, nullptr);
  ASSERT_NE(SoundManager::SharedManager(), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), 1);
  drawer->btnSoundOn->Press();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);

  engine::Process::End();
  StartHome();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(SettingsLayer::SharedManager()->btnSoundOff->gameObject().activeSelf());
}

TEST_F(HomeSettingsRun, TemplateOpensTheHomeDrawer) {
  StartHome();
  SettingsLayer* drawer = SettingsLayer::SharedManager();
  ASSERT_NE(drawer, nullptr);
  engine::GameObject* made =
      PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kSettingsLayer, nullptr);
  EXPECT_EQ(made, &drawer->gameObject());
  EXPECT_TRUE(drawer->isSettingsOn);
}

TEST_F(HomeSettingsRun, RestoreButtonOpensTheNamePanelThatKeepsTheWallet) {
  StartHome();
  ResourcesData& wallet = ResourcesData::sharedManager();
  const int coins = wallet.AmountOfResources(1);
  SettingsLayer::SharedManager()->btnRestore->Press();
  Step();
  PanelUser* panel = nullptr;
  for (const auto& obj : engine::Process::Current().scenes().activeScene().objects())
    if (auto* found = obj->GetComponent<PanelUser>()) panel = found;
  ASSERT_NE(panel, nullptr);
  panel->OnEndEditCallBack("Nemo");
  panel->SubmitCallBack();
  EXPECT_EQ(wallet.AmountOfResources(1), coins);
  EXPECT_EQ(engine::PlayerPrefs::GetString("username"), "Nemo");
}

}  // namespace
