#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/data/resources/ResourcesData.h"
#include "src/core/AppDelegate.h"
#include "src/core/DeveloperSettings.h"
#include "src/shell/settings/PanelUser.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

using engine::PlayerPrefs;
constexpr int kCoins = 1;
constexpr int kWallet = 4321;

class PanelUserRun : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartPlayer(); }

  // A run with the player's files loaded and a wallet of kWallet coins on the first run.
  void StartPlayer() {
    StartRun();
    AppDelegate::sharedManager().LoadUserInfo(false);
    if (!walletSet_) {
      ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, kWallet));
    }
    walletSet_ = true;
  }
  PanelUser& OpenPanel() {
    PanelUser* panel = PanelUser::Build(nullptr).GetComponent<PanelUser>();
    Step();
    return *panel;
  }
  // Types a name into the field as a player would: select, type, end the edit.
  static void TypeName(PanelUser& panel, const std::string& name) {
    engine::InputField& field = *panel.ifUserName;
    field.ActivateInputField();
    field.setText(name);
    field.DeactivateInputField();
  }
  static int Coins() { return ResourcesData::sharedManager().AmountOfResources(kCoins); }

  bool walletSet_ = false;
};

// Submitting any name stores it and leaves the coins as they were, in this run and the next.
TEST_F(PanelUserRun, SubmitStoresTheNameAndKeepsTheWallet) {
  for (const std::string name : {"Nemo", "", "quilmo7", "quilmo12r", "xquilmox", "Bruce"}) {
    PanelUser& panel = OpenPanel();
    auto object = panel.gameObject().handle<engine::GameObject>();
    TypeName(panel, name);
    panel.btnSubmit->Press();
    EXPECT_EQ(PlayerPrefs::GetString("username", "?"), name);
    EXPECT_EQ(Coins(), kWallet) << name;
    Step();
    EXPECT_FALSE(object) << "the panel closes on submit";
  }
  Restart();
  AppDelegate::sharedManager().LoadUserInfo(false);
  EXPECT_EQ(Coins(), kWallet);
  EXPECT_EQ(AppDelegate::GetCurrentUserName(), "Bruce");
}

// The developer mode: the code word alone (a setting, "quilmo" by default) sets the coins.
TEST_F(PanelUserRun, DeveloperCodeWordGoesThroughTheSetting) {
  struct Case {
    std::string codeWord, name;
    int coins;
  };
  const std::vector<Case> cases = {
      {"quilmo", "quilmo", PanelUser::kDeveloperCoins},
      {"reefcode", "quilmo", kWallet},  // the default word is no longer special
      {"reefcode", "reefcode", PanelUser::kDeveloperCoins},
      {"", "quilmo", kWallet},  // an empty code word switches the mode off
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, kWallet));
    DeveloperSettings::Current().SetCodeWord(c.codeWord);
    PanelUser& panel = OpenPanel();
    TypeName(panel, c.name);
    panel.SubmitCallBack();
    EXPECT_EQ(Coins(), c.coins) << c.codeWord << " / " << c.name;
    Step();
  }
}

TEST_F(PanelUserRun, ReopenedPanelShowsTheStoredName) {
  PanelUser& first = OpenPanel();
  EXPECT_EQ(first.txtPlaceHolde->text(), "Enter user name");
  TypeName(first, "Nemo");
  EXPECT_EQ(first.txtPlaceHolde->text(), "Nemo");
  first.btnSubmit->Press();
  Step();

  PanelUser& second = OpenPanel();
  EXPECT_EQ(second.strUserName, "Nemo");
  EXPECT_EQ(second.txtPlaceHolde->text(), "Nemo");
  second.ifUserName->ActivateInputField();  // selecting fills the field with the stored name
  EXPECT_EQ(second.ifUserName->text(), "Nemo");
}

TEST_F(PanelUserRun, CrossClosesWithoutStoring) {
  PanelUser& panel = OpenPanel();
  auto object = panel.gameObject().handle<engine::GameObject>();
  TypeName(panel, "Ignored");
  panel.btnCross->Press();
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(PlayerPrefs::HasKey("username"));
  EXPECT_EQ(Coins(), kWallet);
}

TEST_F(PanelUserRun, TheTypedNameIsNotLogged) {
  settingstest::LogLines log;
  PanelUser& panel = OpenPanel();
  TypeName(panel, "quilmo");
  panel.SubmitCallBack();
  EXPECT_EQ(log.Count("quilmo"), 0);
}

}  // namespace
