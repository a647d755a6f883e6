#pragma once

// The kind of a match, sent with the battle reports of the modes.
enum class GameType { Regular = 0, Bonus = 1, Breach = 2 };
