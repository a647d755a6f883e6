#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Transform;
}  // namespace engine

class GoAvatar;

// The profile editor the VIP panel opens (template "EditNamePanel"): the player's name (at most 10
// characters, stored as typed, empty allowed) and one of ten avatars in two rows of five. The name
// is stored through the preference store's bound values and never written to the log.
class EditNamePanel : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "EditNamePanel";
  static constexpr const char* kProfileNameKey = "profileName";
  static constexpr const char* kProfileCharacterKey = "profileCharacter";
  static constexpr const char* kDefaultName = "Player1";
  static constexpr int kNameLimit = 10;
  static constexpr int kAvatars = 10;

  static std::string GetProfileName();
  static void SetProfileName(const std::string& name);
  // The avatar 1..10 (1 when none or a damaged value is stored).
  static int LoadAvatar();
  static void SetAvatar(int avatar);
  // The picture of avatar 1..10: "player-profile-" + its number in the VIP avatar folder.
  static std::string AvatarSprite(int avatar);
  // Raised when the name or the avatar changes (the VIP panel refreshes its header). Held by the
  // run.
  static std::vector<std::function<void()>>& onProfileChanged();

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::InputField> nameField;
  engine::Handle<engine::Image> imgAvatar;                       // the avatar chosen
  std::array<engine::Handle<GoAvatar>, kAvatars> arrAvatarList;  // top row 1..5, bottom 6..10
  engine::Handle<engine::Button> btnClose;

  void Start() override;
  void OnEndEdit(const std::string& text);
  // A tap on the avatar at index 0..9: stores it and moves the marks (the listeners of
  // onProfileChanged, the VIP panel among them, refresh themselves).
  void OnAvatar(int index);
  void Close();

 private:
  void ShowSelection();
};
