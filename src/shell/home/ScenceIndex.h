#pragma once

// Build indexes of the scenes the home loads: the home scene itself and the turn-based battles.
enum class ScenceIndex : int {
  Game = 0,
  Battle = 1,
};
