#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Longsight {

class MasterManager;

// The Sniper's screens in its scene: the UI root's canvas, the resource bar on its own canvas, the
// UI camera the briefing's creature is seen through, the in-mission HUD, and the panel templates
// of the scene's template list (briefing, start menu, hunted creatures, victory, mission complete
// and failure).
class SniperScreens {
 public:
  static void Build(engine::Scene& scene, MasterManager& hub);
  // The panel templates, in the hub's template list.
  static void RegisterPanels(MasterManager& hub);
};

}  // namespace Longsight
