#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace Roadrush {

// A button's scene loading: loads `levelName` (or reloads the active scene, or opens `urlName` in
// the browser) `loadDelay` seconds after the click, with the game's time running again.
class LevelManager : public engine::Behaviour {
 public:
  float loadDelay = 1;
  std::string levelName, urlName;
  bool loadOnClick = false;

  void LoadLevel();
  void RestartLevel();
  void LoadURL();

  void Start() override;

 private:
  engine::Routine After(float delay, std::function<void()> then);
};

}  // namespace Roadrush
