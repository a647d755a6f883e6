#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace app {

// Registers every scene of the game by name and build index.
void RegisterScenes(engine::SceneManager& scenes);
// The scene a run starts in.
std::string StartScene();

}  // namespace app
