#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Longsight {

class MasterManager;

// The Sniper's screens in its scene: the UI root's canvas, the in-mission HUD and the panel
// templates of the scene's template list.
class SniperScreens {
 public:
  static void Build(engine::Scene& scene, MasterManager& hub);
};

}  // namespace Longsight
