/*
 * Makes one avatar button with its selection mark and passes taps on to the profile editor. Build
 * creates the widgets, and AssignValue must follow to connect the tap and the editor. The mark is
 * always worked out from the stored avatar, so the editor moves it by calling SetAvatar on its
 * choices.
 */
#include "src/shop/profile/GoAvatar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/profile/EditNamePanel.h"

GoAvatar& GoAvatar::Build(engine::Transform* parent, int buttonIndex, engine::Vector2 position) {
  engine::GameObject& root =
      ShellUi::Rect("GoAvatar" + std::to_string(buttonIndex + 1), parent, position, {150, 150});
  auto& avatar = root.AddComponent<GoAvatar>();
  engine::GameObject& mark = ShellUi::Fill("imgSelected", &root.transform());
  avatar.imgSelected =
      ShellUi::AddImage(mark, engine::Color::FromRGBA8(250, 200, 40)).handle<engine::Image>();
  avatar.btnAvatar = ShellUi::CaptionButton("btnAvatar", &root.transform(), {0, 0}, {130, 130},
                                            std::to_string(buttonIndex + 1))
                         .handle<engine::Button>();
  if (auto* image = avatar.btnAvatar->gameObject().GetComponent<engine::Image>())
    image->setSprite(EditNamePanel::AvatarSprite(buttonIndex + 1));
  avatar.buttonIndex = buttonIndex;
  return avatar;
}

// Old listeners are removed first, so binding again still leaves one callback per tap.
void GoAvatar::AssignValue(int index, EditNamePanel& editor) {
  buttonIndex = index;
  editNamePanel = editor.handle<EditNamePanel>();
  if (auto* b = btnAvatar.get()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([self = handle<GoAvatar>()] {
      if (auto* p = self.get()) p->AvatarCallBack();
    });
  }
  SetAvatar();
}

// The stored avatar counts from 1 and buttonIndex from 0: a stored 3 lights the choice with index
// 2.
void GoAvatar::SetAvatar() {
  if (auto* mark = imgSelected.get())
    mark->gameObject().SetActive(EditNamePanel::LoadAvatar() == buttonIndex + 1);
}

// The tap sound plays even when the editor is gone.
void GoAvatar::AvatarCallBack() {
  if (auto* editor = editNamePanel.get()) editor->OnAvatar(buttonIndex);
  SoundManager::PlayShared(&SoundManager::TapButton);
}
