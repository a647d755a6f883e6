#pragma once

namespace Fernhaven::Scripts::PanelMarket {

// Where a creature stands in the market: not reachable yet, buyable now, or owned.
enum class PlayerState : int { Locked = 0, Unlocked = 1, MyProduct = 2 };

}  // namespace Fernhaven::Scripts::PanelMarket
