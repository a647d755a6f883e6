/*
 * Maps what the ray met to how the shot plays out; nothing and scenery both end as a miss.
 */
#include "src/modes/shooting/sniper/ShotOutcome.h"

namespace Longsight {

ShotKind ShotOutcome::Resolve(ShotHit hit) {
  switch (hit) {
    case ShotHit::Mine:
      return ShotKind::MineShot;
    case ShotHit::Creature:
      return ShotKind::CreatureShot;
    case ShotHit::Nothing:
    case ShotHit::Scenery:
      break;
  }
  return ShotKind::Miss;
}

}  // namespace Longsight
