#pragma once

namespace Longsight {

// The panel templates of the Sniper scene, opened by name from its template list.
enum class PrefabName {
  Start = 0,
  Map = 1,
  LevelComplete = 2,
  Victory = 3,
  LevelFailed = 4,
  AllMyAnimal = 5,
  Objectives = 6,
  AnimalCanvas = 7,
  VictoryIAP = 8,
};

}  // namespace Longsight
