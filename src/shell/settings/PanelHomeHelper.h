#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The overlay of home buttons and texts that the home hub creates and wires: the key chest board,
// quests, coin shop, spin wheel, jigsaw and free pass buttons, the coin counter, the players'
// total mini-game level and the loading bar of the runner mode. The first overlay of a scene is
// the instance; a later one made while the first is alive destroys its own object.
class PanelHomeHelper : public engine::Behaviour {
 public:
  using ButtonRef = engine::Handle<engine::Button>;
  using LevelSource = std::function<int()>;

  // The overlay of the current home scene; null when there is none.
  static PanelHomeHelper* Instance();
  // Where the total mini-game level comes from (the mini-game list installs it for the run; 0
  // until then).
  static void SetTotalUserLevelSource(LevelSource source);
  // The overlay under parent, with every button, text and the loading bar.
  static engine::GameObject& Build(engine::Transform* parent);

  ButtonRef btnPGBoard, btnQuest, btnPlus, btnSpinWheel, btnJigsaw, btnPass;
  engine::Handle<engine::GameObject> fishRunLoading;  // shown while the runner mode loads
  engine::Handle<engine::Image> fillImage;            // its bar
  engine::Handle<engine::Text> txtResourceValue;      // coin amount, filled by the hub
  engine::Handle<engine::Text> txtUserLevel;

  // Jigsaw button shake.
  static constexpr float kShakeSeconds = 10.0f;
  static constexpr float kShakeStrength = 5.0f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90.0f;

  void Awake() override;
  void Start() override;
};
