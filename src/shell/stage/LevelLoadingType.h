#pragma once

// How the stage manager shows a level: as an object template in the running scene, or as a scene of
// its own named by the level's template id.
enum class LevelLoadingType { Prefabs = 0, Scenes = 1 };
