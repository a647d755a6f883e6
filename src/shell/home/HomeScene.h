#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

// The home scene "RPGScene_Portrait" at build index 0, where the game starts and every mode
// returns.
class HomeScene {
 public:
  static constexpr const char* kName = "RPGScene_Portrait";
  static constexpr int kBuildIndex = 0;

  // Canvas sort orders, lowest drawn first: the home panel, the home screens, the animated pop-ups,
  // the arena screens, the arena leaderboard, the shop, and the alerts above everything.
  static constexpr int kOrderCanvas1080_1920 = 0;
  static constexpr int kOrderCanvas = 10;
  static constexpr int kOrderAnimationCanvas = 20;
  // The open settings drawer, over the home panel, the home screens' buttons and the arena start
  // panel; the user-name panel it opens comes just above it.
  static constexpr int kOrderOpenSettingsDrawer = 25;
  static constexpr int kOrderPanelUser = 26;
  static constexpr int kOrderGameCanvas = 30;
  static constexpr int kOrderLeaderBoardCanvas = 40;
  static constexpr int kOrderIapCanvas = 50;
  static constexpr int kOrderAlertCanvas = 100;
};

// Builds the home scene: the camera, the six canvases, the early contributions of other
// subsystems (HomeSceneHooks), the UIManager object, the alert manager, then the late
// contributions. Registers the shell's placeholder home panel for panel 1 unless a screen is
// registered for it.
void BuildHomeScene(engine::Scene& scene);

// Registers the shell's scenes (the home scene) with the app's scene manager.
void RegisterShellScenes(engine::SceneManager& scenes);
