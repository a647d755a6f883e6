/*
 * Lets the player edit a profile name and pick an avatar, both kept in PlayerPrefs. The static
 * getters and setters work without an open panel, and the setters run the onProfileChanged
 * handlers after storing. The panel holds no copy of the choice: ShowSelection reads the stored
 * avatar back and updates the picture and the marks. Build creates the widgets and binds the
 * avatar buttons, while Start fills in the name and connects the field and the close button.
 */
#include "src/shop/profile/EditNamePanel.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/profile/GoAvatar.h"

namespace {

struct ProfileEvents {
  std::vector<std::function<void()>> changed;
};

// Works on a copy of the list, so a handler may add or remove handlers without upsetting the loop.
// Empty functions are skipped.
void RaiseChanged() {
  const auto handlers = EditNamePanel::onProfileChanged();
  for (const auto& fn : handlers)
    if (fn) fn();
}

// The first `limit` characters of UTF-8 text (a broken sequence counts byte by byte).
std::string LimitCharacters(const std::string& text, int limit) {
  // The top bits of a lead byte give the length of its character: 0xC3 shifted right by 5 is 6, so
  // two bytes are taken together and "é" counts as one. The min keeps a sequence cut off at the
  // end of the text from running past it.
  std::size_t at = 0;
  for (int count = 0; at < text.size() && count < limit; ++count) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80         ? 1
                         : (lead >> 5) == 6  ? 2
                         : (lead >> 4) == 14 ? 3
                         : (lead >> 3) == 30 ? 4
                                             : 1;
    at = std::min(text.size(), at + length);
  }
  return text.substr(0, at);
}

}  // namespace

// The test is whether the key exists, not whether the name has text, so a stored empty name is
// returned as it is. The default is used when neither a profile name nor a user name is there.
std::string EditNamePanel::GetProfileName() {
  // Until a profile name is chosen, the name the player gave in the settings drawer's user panel:
  // the home shows the player one name.
  if (!engine::PlayerPrefs::HasKey(kProfileNameKey)) {
    const std::string userName = AppDelegate::GetCurrentUserName();
    if (!userName.empty()) return userName;
  }
  return engine::PlayerPrefs::GetString(kProfileNameKey, kDefaultName);
}

// The limit is applied here as well as in the input field, so callers that bypass the field are
// held to it too. Handlers run after the store and can read the new name.
void EditNamePanel::SetProfileName(const std::string& name) {
  engine::PlayerPrefs::SetString(kProfileNameKey, LimitCharacters(name, kNameLimit));
  spdlog::info("[profile] the profile name was changed");
  RaiseChanged();
}

int EditNamePanel::LoadAvatar() {
  const int avatar = engine::PlayerPrefs::GetInt(kProfileCharacterKey, 1);
  return avatar >= 1 && avatar <= kAvatars ? avatar : 1;
}

// A number outside 1..10 is dropped without storing it or calling the handlers.
void EditNamePanel::SetAvatar(int avatar) {
  if (avatar < 1 || avatar > kAvatars) return;
  engine::PlayerPrefs::SetInt(kProfileCharacterKey, avatar);
  RaiseChanged();
}

std::vector<std::function<void()>>& EditNamePanel::onProfileChanged() {
  return core::ProcessSingleton<ProfileEvents>::Get().changed;
}

engine::GameObject& EditNamePanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill(kTemplateName, parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.7f});
  auto& panel = root.AddComponent<EditNamePanel>();
  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, 0}, {900, 900});
  ShellUi::AddImage(box, engine::Color::FromRGBA8(18, 84, 140));
  engine::Transform* inside = &box.transform();
  ShellUi::Label("Title", inside, {0, 360}, {800, 100}, "PROFILE", 60)
      .setColor(engine::Color::white());
  engine::GameObject& picture = ShellUi::Rect("imgAvatar", inside, {-320, 220}, {130, 130});
  panel.imgAvatar = ShellUi::AddImage(picture, engine::Color::white(), AvatarSprite(LoadAvatar()))
                        .handle<engine::Image>();
  engine::GameObject& fieldObj = ShellUi::Rect("NameField", inside, {90, 220}, {620, 110});
  ShellUi::AddImage(fieldObj, engine::Color::white());
  auto& field = fieldObj.AddComponent<engine::InputField>();
  field.setCharacterLimit(kNameLimit);
  engine::Text& text = ShellUi::AddText(ShellUi::Fill("Text", &fieldObj.transform()), "", 48);
  text.setColor(engine::Color::FromRGBA8(20, 20, 20));
  field.setTextComponent(&text);
  panel.nameField = field.handle<engine::InputField>();
  // Column and row come from the remainder and the integer quotient by 5. Index 7 is column 2 of
  // row 1, which puts it at x = -320 + 320 = 0 and y = 20 - 180 = -160.
  for (int i = 0; i < kAvatars; ++i) {
    const engine::Vector2 at{-320.0f + 160.0f * (i % 5), 20.0f - 180.0f * (i / 5)};
    GoAvatar& avatar = GoAvatar::Build(inside, i, at);
    avatar.AssignValue(i, panel);
    panel.arrAvatarList[i] = avatar.handle<GoAvatar>();
  }
  panel.btnClose = ShellUi::CaptionButton("btnClose", inside, {390, 390}, {100, 100}, "X")
                       .handle<engine::Button>();
  return root;
}

// The name is set without notifying, so that filling the field is not taken for an edit by the
// player.
void EditNamePanel::Start() {
  const auto self = handle<EditNamePanel>();
  if (auto* field = nameField.get()) {
    field->SetTextWithoutNotify(GetProfileName());
    field->onEndEdit.AddListener([self](const std::string& typed) {
      if (auto* p = self.get()) p->OnEndEdit(typed);
    });
  }
  if (auto* b = btnClose.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Close();
    });
  ShowSelection();
}

void EditNamePanel::OnEndEdit(const std::string& text) {
  SetProfileName(text);
}

// Indices start at 0 and stored avatars at 1. The store must come before ShowSelection, which
// reads the avatar back from the preferences.
void EditNamePanel::OnAvatar(int index) {
  SetAvatar(index + 1);
  ShowSelection();
}

std::string EditNamePanel::AvatarSprite(int avatar) {
  return std::string(Constants::folderResourcesImagesStoreVIPAvatar) + "player-profile-" +
         std::to_string(avatar);
}

void EditNamePanel::ShowSelection() {
  if (auto* picture = imgAvatar.get()) picture->setSprite(AvatarSprite(LoadAvatar()));
  for (const auto& choice : arrAvatarList)
    if (auto* avatar = choice.get()) avatar->SetAvatar();
}

void EditNamePanel::Close() {
  engine::GameObject::Destroy(gameObject());
}
