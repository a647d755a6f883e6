#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Text;
}  // namespace engine

namespace Tidebrawl {

class GameManager;
class ScreenLabel;

// The label over a creature: its name ("You" for the player, localized) and "Lvl. " + level,
// drawn on the arena's label canvas over the creature. A bot's label turns to face the game
// camera, and a bot off the screen shows a marker in its colour at the screen's edge.
class PlayerCanvas : public engine::Behaviour {
  // What each frame reads, at the front of the object (the frame pass prefetches it).
  engine::Handle<GameManager> manager_;
  // The label shows nameText and levelCouterText as they are.
  bool textsShown_ = false;
  // The camera's and the parent's world rotations the facing was last set for.
  bool facingSet_ = false;
  engine::Quaternion facedCamera_, facedParent_;

 public:
  std::string nameText;
  std::string levelCouterText;
  bool isBotCanvas = false;
  // The colour of a bot's off-screen marker.
  engine::Color indicatorColor = engine::Color::white();

  // The level text is written here (the name before the first frame): the label takes both on
  // its next frame.
  void UpdatePlayerUI(const std::string& text) {
    levelCouterText = text;
    textsShown_ = false;
  }
  static std::string LevelText(int level) { return "Lvl. " + std::to_string(level); }

  // The label drawn on screen (null before the first frame or without a label canvas).
  ScreenLabel* screenLabel() const;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void BuildLabel();
  GameManager* Manager();
  void ShowTexts();
  void FaceCamera(const engine::Transform& cam);

  engine::Handle<ScreenLabel> label_;
  engine::Handle<engine::Text> name_, level_, markerLevel_;
};

}  // namespace Tidebrawl
