#pragma once

// The game as the binary installs it, for scene-level and end-to-end tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game/GameRun.h"

namespace e2e {

// A player's first session lands in the Sniper's briefing once the start-up overlay has closed:
// its cross takes them home. Nothing to do when the run stays home (a used data folder).
inline void LeaveFirstSniper(GameRun& game) {
  game.Step(2);
  if (!game.Has("PanelObjective/btnCross")) return;
  ASSERT_TRUE(game.Tap("PanelObjective/btnCross")) << game.lastError();
  game.Step(2);
}

// The coins a new player starts with, read on a data folder of its own at `folder` (so the folder a
// road plays on stays new).
inline long long NewPlayerCoins(const std::filesystem::path& folder) {
  constexpr int kCoins = 1;
  GameRun fresh(folder);
  fresh.Start();
  fresh.Step();
  fresh.End();
  return fresh.ResourceAmount(kCoins).value_or(-1);
}

// A started game taken past the start-up overlay to a usable home hub, as a player would: the
// overlay closes, a first session goes through the Sniper's briefing and home, the hub's Play
// shows, and a rating prompt over it is answered "Later".
inline void PassStartUp(GameRun& game) {
  game.Start();
  game.Step();
  ASSERT_TRUE(game.WaitGone("LoadingOverlay", 6.0f)) << "the start-up overlay did not close";
  LeaveFirstSniper(game);
  ASSERT_TRUE(game.WaitFor("StartPanelFight/btnPlay", 2.0f)) << game.lastError();
  constexpr const char* kLater = "PanelAppRating/RatePanel/LaterButton";
  if (game.Has(kLater)) ASSERT_TRUE(game.Tap(kLater)) << game.lastError();
}

}  // namespace e2e
