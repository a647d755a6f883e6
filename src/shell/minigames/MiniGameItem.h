#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shell/minigames/MiniGameInfoSO.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class MiniGameManager;

// One mode tile: the mode's icon, "lv: N" and the NEW tag; a tap launches the mode.
class MiniGameItem : public engine::Behaviour {
 public:
  // The GameName text of the tile launched last ("Sniper" before any launch).
  static std::string runningMiniGame();
  static void SetRunningMiniGame(const std::string& name);
  // The tile template under a row.
  static engine::GameObject& Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Text> txtLevelCount;
  engine::Handle<engine::Image> imageNewTag, icon;
  engine::Handle<engine::Button> _btnMiniGame;
  std::shared_ptr<MiniGameInfoSO> _miniGameInfoSo;
  engine::Handle<MiniGameManager> _miniGameManager;

  void Init(std::shared_ptr<MiniGameInfoSO> miniGameInfoSo, MiniGameManager& miniGameManager);
  void Start() override;
  // The tile tap.
  void MiniGameCallBack();
  void AdViewCompleteCallback(bool) {}
};
