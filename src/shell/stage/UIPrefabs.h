#pragma once

#include <string>

namespace engine {
class GameObject;
}

// The UI templates of a level-based mini-game: its start, win and lose panels (object template
// names), created under the framework root's canvas.
class UIPrefabs {
 public:
  std::string startPanel;
  std::string winPanel;
  std::string losePanel;

  // Each creates the given template under the shared root's canvas (the scene root when there is
  // none) and returns it; null when the template is unknown.
  engine::GameObject* LoadUIPrefab(const std::string& prefab) const;
  engine::GameObject* LoadWinUIPrefab(const std::string& prefab) const;
  engine::GameObject* LoadLoseUIPrefab(const std::string& prefab) const;
};
