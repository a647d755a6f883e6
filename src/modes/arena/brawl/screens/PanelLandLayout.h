#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// The map chooser (panel 50): ten map cells (LandLayoutItem) and a close button.
class PanelLandLayout : public engine::Behaviour {
 public:
  static constexpr int kCells = 10;

  static PanelLandLayout* Instance();
  // The template "PanelLandLayout" with "btnCross" and the cells "Maps/Map1".."Map10".
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Button> btnCross;

  // Closes the chooser; with returnToStart the start panel shows again.
  void Close(bool returnToStart);
  void CrossCallBack() { Close(true); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool closing_ = false;
};

}  // namespace Tidebrawl
