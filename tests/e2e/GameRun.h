#pragma once

// The game as the binary installs it, for scene-level and end-to-end tests.
#include "tests/support/game/GameRun.h"
