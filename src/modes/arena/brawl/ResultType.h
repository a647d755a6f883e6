#pragma once

namespace Tidebrawl {

// How a Brawl match (or a survival Breach round) ended: the match timer ran out (the Brawl win) or
// the player's creature died.
enum class ResultType { TimeOver = 0, KilledInAction = 1 };

}  // namespace Tidebrawl
