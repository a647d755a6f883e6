#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
class Transform;
class GameObject;
}  // namespace engine

// The battle's HUD: the close button and the commentary line that slides in for each attack.
class FightDragonHud : public engine::Behaviour {
 public:
  static constexpr float kShownY = 820;
  static constexpr float kHiddenY = 1020;
  static constexpr float kSlideSeconds = 0.5f;

  engine::Handle<engine::Button> btnCross;
  engine::Handle<engine::Text> lblComentry;

  static FightDragonHud& Build(engine::Transform* canvas);

  void Start() override;
  void LoadComentry(const std::string& strComentry);
  void HideComentry();
  void CrossCallBack();

 private:
  void Slide(float toY);
};
