#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class EditNamePanel;

// One avatar choice of the profile editor: its button and its selection mark. A tap stores the
// avatar (buttonIndex + 1) through the editor, which moves the marks and tells the listeners.
class GoAvatar : public engine::Behaviour {
 public:
  static GoAvatar& Build(engine::Transform* parent, int buttonIndex, engine::Vector2 position);

  int buttonIndex = 0;
  engine::Handle<engine::Button> btnAvatar;
  engine::Handle<engine::Image> imgSelected;
  engine::Handle<EditNamePanel> editNamePanel;

  // Binds the choice to avatar index (0..9) of the editor and shows its mark.
  void AssignValue(int index, EditNamePanel& editor);
  // Shows the mark exactly when the stored avatar is this one.
  void SetAvatar();
  void AvatarCallBack();
};
