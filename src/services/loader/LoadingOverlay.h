#pragma once

namespace engine {
class Scene;
}

namespace Tovrik {

class GameLoader;

// Builds the start-up overlay in a scene: a full-screen canvas "LoadingOverlay" above the home
// screens (below the alerts) with a backdrop, the game's name, the progress bar "ProgressBar" (an
// image filled from the left, empty at first) and the status text "LoadingText", and the child
// "GameLoader" that holds the overlay's behaviour. The home scene runs it before it creates the
// panel loader, so the overlay wakes (and draws the A/B bucket) first.
class LoadingOverlay {
 public:
  static constexpr const char* kRootName = "LoadingOverlay";
  static constexpr int kSortingOrder = 90;

  static GameLoader& Build(engine::Scene& scene);
};

}  // namespace Tovrik
