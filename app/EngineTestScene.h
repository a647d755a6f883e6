#pragma once

namespace engine {
class Scene;
}

namespace app {

// The name of the engine's own test scene, shown until the game's home scene is registered.
inline constexpr const char* kEngineTestScene = "EngineTest";

// A scene that exercises the renderer and input: coloured placeholder meshes under a perspective
// camera, and a UI canvas with a top bar, a panel, a button that counts taps, fill images and
// texts.
void BuildEngineTestScene(engine::Scene& scene);

}  // namespace app
