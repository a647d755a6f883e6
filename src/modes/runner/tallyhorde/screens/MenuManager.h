#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The crowd runner's start menu and its level screen: the tap that starts the run (child 0 of this
// object is the start menu), the way home before the start, and the level's points.
class MenuManager : public engine::Behaviour {
 public:
  static constexpr const char* kName = "MenuManager";

  engine::Handle<engine::Text> PointText;
  engine::Handle<engine::GameObject> _homeButton;

  // The menu under parent: "StartMenu/btnStart", "btnHome", "PointText".
  static MenuManager& Build(engine::Transform& parent);

  void Start() override;
  void StartTheGame();
  void home();

 private:
  bool started_ = false;
};
