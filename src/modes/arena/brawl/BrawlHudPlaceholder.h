#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/GamePanelPort.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// A plain round HUD for panel 102 until the real one is registered: the clock, the player's score
// and level, the five best creatures, and a result line at the end. It installs itself as the
// arena's HUD while it exists.
class BrawlHudPlaceholder : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Text> clockText, scoreText, boardText, resultText;
  int kills = 0;

  void ShowResult(int type);
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine RefreshBoard();
  std::shared_ptr<GamePanelPort> port_;
  // What a line was last written with: the text and the values shown.
  struct Shown {
    const engine::Text* text = nullptr;
    int a = 0, b = 0, c = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown shownClock_, shownScore_;
};

}  // namespace Tidebrawl
