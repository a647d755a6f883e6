#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The board-key bar of a mode screen (one per scene; a second one destroys its own object). A key
// picked up is the player's at once (capped at three, PGBoard's keys); the icon flying to the bar
// only shows it, so a scene change mid-flight loses nothing.
class KeyManagerUI : public engine::Behaviour {
 public:
  static constexpr float kFlySeconds = 1.0f;

  // The bar of the scene; null when there is none.
  static KeyManagerUI* Instance();
  // The bar "KeyManagerUI" with its first child "KeyBar" holding "txtKeyCount" and the target.
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Text> txtKeyCount;
  engine::Handle<engine::RectTransform> keyFlyDesTr;
  bool isKeyCollectionEnabled = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows or hides the bar (its first child).
  void KeyBarSetActive(bool active);
  // A key picked up: +1 key now, then the icon flies to the bar.
  void CollectKey();
  void Refresh();

 private:
  int keyListener_ = -1;
};
