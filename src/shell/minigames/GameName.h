#pragma once

#include <optional>
#include <string>

// The mode identifier shared by the whole game: its text names the running mode and prefixes the
// ad-source names the modes report.
enum class GameName {
  Sniper = 0,
  Brawl = 1,
  Breach = 2,
  Submarine = 3,
  FishRun = 4,
  FishCount = 5,
  SharkDefense = 6,
  BrawlShoot = 7,
};

class GameNames {
 public:
  // "Sniper", "Brawl", ... ; empty for a value outside 0..7.
  static std::string ToString(GameName name);
  static bool Valid(GameName name);
  // The scene a tile loads by name ("ReefgulpIO", "103", "Quakestride" ...); none for the two
  // modes launched through the hub (Sniper, Brawl).
  static std::optional<std::string> SceneOf(GameName name);
};
