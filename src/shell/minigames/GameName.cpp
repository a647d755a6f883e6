/*
 * Ties each mode identifier to its text and scene name, and checks that a raw value is a known
 * mode.
 */
#include "src/shell/minigames/GameName.h"

std::string GameNames::ToString(GameName name) {
  switch (name) {
    case GameName::Sniper:
      return "Sniper";
    case GameName::Brawl:
      return "Brawl";
    case GameName::Breach:
      return "Breach";
    case GameName::Submarine:
      return "Submarine";
    case GameName::FishRun:
      return "FishRun";
    case GameName::FishCount:
      return "FishCount";
    case GameName::SharkDefense:
      return "SharkDefense";
    case GameName::BrawlShoot:
      return "BrawlShoot";
  }
  return "";
}

bool GameNames::Valid(GameName name) {
  const int v = static_cast<int>(name);
  // The upper bound is the value of BrawlShoot, the last mode, and has to move when a mode is
  // added after it.
  return v >= 0 && v <= 7;
}

std::optional<std::string> GameNames::SceneOf(GameName name) {
  switch (name) {
    case GameName::Breach:
      return "ReefgulpIO";
    case GameName::Submarine:
      return "103";
    case GameName::FishRun:
      return "Quakestride";
    case GameName::FishCount:
      return "Tallyhorde";
    case GameName::SharkDefense:
      return "Wall_Keep";
    case GameName::BrawlShoot:
      return "Stillfire";
    // Sniper, Brawl and values outside the enum all end here, so a caller must rule them out
    // before it dereferences the result.
    default:
      return std::nullopt;
  }
}
