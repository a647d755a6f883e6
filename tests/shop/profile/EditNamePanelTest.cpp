/*
 * Checks what the profile editor stores and reads back for the player's name and avatar. The panel
 * and its static calls share the same preferences, so a value set through either one is there
 * after a restart. Names are cut to a length limit but otherwise kept as typed, and each set call
 * notifies the change listeners. Avatars are numbered from 1, while the panel's list of them is
 * indexed from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "src/shop/profile/EditNamePanel.h"
#include "src/shop/profile/GoAvatar.h"
#include "tests/shop/rewards/RewardRun.h"
#include "tests/support/LogCapture.h"

namespace {

class Profile : public rewardtest::RewardRun {};

TEST_F(Profile, TheDefaultsAreThePlayerNameAndTheFirstAvatar) {
  EXPECT_EQ(EditNamePanel::GetProfileName(), "Player1");
  EXPECT_EQ(EditNamePanel::LoadAvatar(), 1);
  engine::PlayerPrefs::SetInt(EditNamePanel::kProfileCharacterKey, 0);  // no such avatar
  EXPECT_EQ(EditNamePanel::LoadAvatar(), 1);
}

TEST_F(Profile, ANameOfAnyCharactersIsStoredAsTypedWithinTheLimitAndNeverLogged) {
  // The limit is ten characters, counted as whole characters and not bytes: the accented name with
  // the fish is longer than ten bytes yet is kept complete.
  const std::vector<std::tuple<std::string, std::string>> cases = {
      {"Robert'); DROP TABLE prefs;--", "Robert'); "},
      {"", ""},
      {"Ünïcødé🦈ok", "Ünïcødé🦈ok"},
      {"line\nbreak%s{}", "line\nbreak"},
      {"短い名前です", "短い名前です"}};
  int changes = 0;
  EditNamePanel::onProfileChanged().push_back([&changes] { ++changes; });
  for (const auto& [typed, stored] : cases) {
    testsupport::LogCapture log;
    EditNamePanel::SetProfileName(typed);
    EXPECT_EQ(EditNamePanel::GetProfileName(), stored);
    for (const auto& line : log.Lines()) {
      // An empty name is left out because searching for an empty string succeeds at the start of
      // any line.
      if (!stored.empty()) EXPECT_EQ(line.find(stored), std::string::npos) << line;
    }
  }
  // One notification for each of the five names, the empty one included.
  EXPECT_EQ(changes, 5);
  Restart();
  EXPECT_EQ(EditNamePanel::GetProfileName(), "短い名前です");
}

TEST_F(Profile, TheEditorStoresTheTypedNameAndTheTappedAvatar) {
  engine::GameObject& root = EditNamePanel::Build(canvas_);
  Step();
  auto& panel = *root.GetComponent<EditNamePanel>();
  EXPECT_EQ(panel.nameField->text(), "Player1");
  EXPECT_EQ(panel.imgAvatar->sprite(), EditNamePanel::AvatarSprite(1));
  panel.OnEndEdit("Finn");
  // List index 2 is avatar 3, as the sprite name and the stored number show.
  panel.arrAvatarList[2]->btnAvatar->Press();
  EXPECT_EQ(panel.imgAvatar->sprite(), "Images/Store/VIP/Avatar/player-profile-3");
  EXPECT_TRUE(panel.arrAvatarList[2]->imgSelected->gameObject().activeSelf());
  EXPECT_FALSE(panel.arrAvatarList[0]->imgSelected->gameObject().activeSelf());
  // The values are read back after a restart without closing the editor first, so each edit must
  // be stored when it is made.
  Restart();
  EXPECT_EQ(engine::PlayerPrefs::GetString("profileName"), "Finn");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("profileCharacter"), 3);
}

}  // namespace
