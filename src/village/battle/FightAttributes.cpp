/*
 * Works out the damage of one attack: the HpMinusForFight overloads choose the attacker by
 * fighterType and look up the element factor in that direction, and the static Damage applies the
 * battle multiplier, the rounding and the minimum.
 */
#include "src/village/battle/FightAttributes.h"

#include <algorithm>
#include <cmath>

#include "src/core/AppDelegate.h"
#include "src/data/elements/DBElementFactor.h"

// Copies only the stats: ownElement and oppElement stay 0 until the caller sets them, which must
// happen before HpMinusForFight.
FightAttributes FightAttributes::Create(const FighterAttributes& own,
                                        const FighterAttributes& opp) {
  FightAttributes pair;
  pair.Init(own, opp);
  return pair;
}

bool FightAttributes::Init(const FighterAttributes& own, const FighterAttributes& opp) {
  ownFighter = own;
  oppFighter = opp;
  return true;
}

int FightAttributes::BattleMultiplier(int selectedBattle) {
  return selectedBattle >= 1 && selectedBattle <= 5 ? 2 : 3;
}

int FightAttributes::Damage(int attack, double factor, int selectedBattle) {
  const double raw = BattleMultiplier(selectedBattle) * (factor * attack);
  // Halves round up: attack 45 at factor 0.5 in battle 6 gives 67.5, so 68. Attack 3 at factor 1
  // in battle 1 gives 6, raised to 10.
  return std::max(static_cast<int>(std::floor(raw + 0.5)), kMinimumDamage);
}

double FightAttributes::ElementFactor(int attacker, int defender) {
  return DBElementFactor::Create(attacker, defender).factor;
}

int FightAttributes::HpMinusForFight(int fighterType, int) const {
  const bool own = fighterType == 1;
  const FighterAttributes& attacker = own ? ownFighter : oppFighter;
  const double factor =
      own ? ElementFactor(ownElement, oppElement) : ElementFactor(oppElement, ownElement);
  return Damage(attacker.attack, factor, AppDelegate::sharedManager().selectedBattle);
}

int FightAttributes::HpMinusForFight(int fighterType, int skill, int) const {
  return HpMinusForFight(fighterType, skill);
}

int FightAttributes::HpMinusForFight(int fighterType, int skill, bool willMove,
                                     float damageMultiplier) const {
  const int damage = HpMinusForFight(fighterType, skill);
  if (willMove) return damage;
  // The minimum is not applied again: 10 at 0.25 gives 2.5, so 3.
  return static_cast<int>(std::floor(damage * static_cast<double>(damageMultiplier) + 0.5));
}
