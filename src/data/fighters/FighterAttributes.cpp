/*
 * Works out a creature's five battle stats, either from its stored fighter row or by growing its
 * catalogue stats to a level. The Create overloads here make a blank object and pass it to the
 * matching Init. The overloads taking a product id or only a catalogue entry look up the rest and
 * end in the three-argument Init, which sets the level-1 stats before Grow adds to them. Every
 * Init returns true even when it falls back for a missing source, so the result does not reveal a
 * fallback.
 */
#include "src/data/fighters/FighterAttributes.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <string>

#include "src/core/Log.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"

namespace {
// Stats come from game-data rows: a sum past the int range stops at its end instead of wrapping.
int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void AddTo(int& stat, long long gain) {
  stat = Saturated(stat + gain);
}
}  // namespace

// Health is final here: unlike in the Init methods, defence is not added to it, so a fallback
// creature has 90, not 160.
FighterAttributes FighterAttributes::Defaults() {
  FighterAttributes a;
  a.power = 0;
  a.attack = 100;
  a.defence = 70;
  a.health = 90;
  a.speed = 50;
  return a;
}

FighterAttributes FighterAttributes::Create(const ProductData* productData) {
  FighterAttributes a;
  a.Init(productData);
  return a;
}

bool FighterAttributes::Init(const ProductData* source) {
  // Assigning a whole fresh object also clears productData, so a reused object keeps no pointer to
  // an earlier creature.
  if (!source || !source->myFighter) {
    *this = Defaults();
    return true;
  }
  const DBMyFighter& row = *source->myFighter;
  productData = source;
  power = row.power;
  attack = row.attack;
  defence = row.defence;
  // The sum is taken in long long, as two large ints would overflow before Saturated could clamp
  // them. Stored defence 70 and health 90 give 160.
  health = Saturated(static_cast<long long>(row.defence) + row.health);
  speed = row.speed;
  return true;
}

FighterAttributes FighterAttributes::Create(const std::shared_ptr<DBProductInfo>& productInfo,
                                            int fighterLevel) {
  FighterAttributes a;
  a.Init(productInfo, fighterLevel);
  return a;
}

bool FighterAttributes::Init(const std::shared_ptr<DBProductInfo>& productInfo, int fighterLevel) {
  // A missing entry gives all zeros here, while an entry whose fighter_info row is missing reaches
  // the three-argument Init and gets the default stats.
  if (!productInfo) {
    *this = Create();
    return true;
  }
  return Init(productInfo, DBFighterInfo::Create(productInfo->productid), fighterLevel);
}

FighterAttributes FighterAttributes::Create(int productId, int fighterLevel) {
  FighterAttributes a;
  a.Init(productId, fighterLevel);
  return a;
}

bool FighterAttributes::Init(int productId, int fighterLevel) {
  return Init(DBProductInfo::Create(productId), DBFighterInfo::Create(productId), fighterLevel);
}

FighterAttributes FighterAttributes::Create(const std::shared_ptr<DBProductInfo>& productInfo,
                                            const std::shared_ptr<DBFighterInfo>& fighterInfo,
                                            int fighterLevel) {
  FighterAttributes a;
  a.Init(productInfo, fighterInfo, fighterLevel);
  return a;
}

bool FighterAttributes::Init(const std::shared_ptr<DBProductInfo>& productInfo,
                             const std::shared_ptr<DBFighterInfo>& fighterInfo, int fighterLevel) {
  if (!productInfo || !fighterInfo) {
    *this = Defaults();
    return true;
  }
  productData = nullptr;
  power = fighterInfo->power;
  attack = fighterInfo->attack;
  defence = fighterInfo->defence;
  speed = fighterInfo->speed;
  // Base defence enters health once, before growth; the defence gained in Grow raises defence
  // alone.
  health = Saturated(static_cast<long long>(fighterInfo->defence) + fighterInfo->health);
  Grow(productInfo->rarity, fighterLevel);
  return true;
}

// Walks the tiers from 0, spending the levels above 1. With capacities 10 and 20, level 15 has 14
// steps: 10 use tier 0's per-level gains, its evolve gains follow once, and the last 4 use tier
// 1's. Levels left after the highest tier add nothing.
void FighterAttributes::Grow(int rarity, int fighterLevel) {
  int remaining = fighterLevel - 1;
  int previousCapacity = 0;
  for (int tier = 0; tier <= kHighestTier; ++tier) {
    const auto evolve = DBFighterEvolve::Create(tier, rarity);
    const auto update = DBFighterUpdate::Create(tier, rarity);
    // The evolve lookup returns a blank model rather than null, so a missing row shows up here as
    // capacity 0.
    if (remaining > 0 && evolve->level_capacity <= previousCapacity) {
      // A missing or non-rising growth row: the creature keeps the stats reached so far.
      spdlog::error("[data] no growth row for tier {} rarity {}; growth stops at this tier", tier,
                    rarity);
      return;
    }
    // Below level 1 the creature steps back from tier 0, whatever that tier's capacity says;
    // the capacity difference is taken wide, so a damaged row cannot overflow it.
    const long long room = static_cast<long long>(evolve->level_capacity) - previousCapacity;
    // Level 0 gives -1 step, which subtracts one set of tier 0's per-level gains; level 1 gives 0
    // and leaves the stats alone.
    const int steps =
        remaining <= 0 ? remaining : static_cast<int>(std::min<long long>(room, remaining));
    previousCapacity = evolve->level_capacity;
    remaining -= steps;
    if (update) {
      AddTo(power, static_cast<long long>(steps) * update->power);
      AddTo(attack, static_cast<long long>(steps) * update->attack);
      AddTo(defence, static_cast<long long>(steps) * update->defence);
      AddTo(health, static_cast<long long>(steps) * update->health);
      AddTo(speed, static_cast<long long>(steps) * update->speed);
    } else if (steps != 0) {
      spdlog::error("[data] no fighter_update row for tier {} rarity {}; no per-level gains", tier,
                    rarity);
    }
    // Evolve gains are added only when levels remain for a later tier, so a creature that ends
    // exactly at the capacity does not get them.
    if (remaining < 1) return;
    AddTo(power, evolve->power);
    AddTo(attack, evolve->attack);
    AddTo(defence, evolve->defence);
    AddTo(health, evolve->health);
    AddTo(speed, evolve->speed);
  }
}
