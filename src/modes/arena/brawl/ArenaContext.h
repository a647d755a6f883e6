#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/CreatureRoster.h"
#include "src/modes/arena/brawl/GamePanelPort.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Tidebrawl {
class GameManager;
class CameraController;
}  // namespace Tidebrawl
class MapManager;
class PointGenerator;
class FXObjectPooler;

// The current run's arena: the scene singletons of the loaded arena (weak, so a reloaded scene
// reads as absent until its own objects register) and the ports the arena calls. Held by the
// process: ArenaContext::Current().
class ArenaContext {
 public:
  ArenaContext();
  static ArenaContext& Current();

  engine::Handle<Tidebrawl::GameManager> gameManager;
  engine::Handle<MapManager> mapManager;
  engine::Handle<PointGenerator> pointGenerator;
  engine::Handle<Tidebrawl::CameraController> cameraController;
  engine::Handle<FXObjectPooler> pooler;

  // The round HUD; the null HUD when none is installed.
  GamePanelPort& gamePanel() const { return *gamePanel_; }
  void SetGamePanel(std::shared_ptr<GamePanelPort> panel);
  const CreatureRoster& roster() const { return *roster_; }
  void SetRoster(std::shared_ptr<CreatureRoster> roster);
  // Builds the board-key pick-up under a parent (the key board's template); none by default.
  std::function<engine::GameObject*(engine::Transform* parent)> keyFactory;
  // Hides the board-key bar of the HUD (no key this match); nothing by default.
  std::function<void()> hideKeyBar;
  // Removes the small cross-promotion panel at the match start; nothing by default.
  std::function<void()> removeMiniCrossPromo;

 private:
  std::shared_ptr<GamePanelPort> gamePanel_;
  std::shared_ptr<CreatureRoster> roster_;
};
