/*
 * Starts a brawl on the map at mapIndex, or through PlayFromHome when the index is negative.
 */
#include "src/modes/arena/brawl/ArenaAutoStart.h"

#include "src/modes/arena/brawl/BrawlLauncher.h"

namespace Tidebrawl {

void ArenaAutoStart::Start() {
  if (mapIndex < 0)
    BrawlLauncher::PlayFromHome();
  else
    BrawlLauncher::StartBrawl(mapIndex, BrawlLauncher::IsBonusMap(mapIndex));
}

}  // namespace Tidebrawl
