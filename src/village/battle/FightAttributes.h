#pragma once

#include "src/data/fighters/FighterAttributes.h"

// The two creatures of one attack: the player's and the opponent's stats with their catalogue
// elements, and the damage of the attack.
class FightAttributes {
 public:
  static constexpr int kMinimumDamage = 10;

  FighterAttributes ownFighter;
  FighterAttributes oppFighter;
  int ownElement = 0;
  int oppElement = 0;

  static FightAttributes Create() { return {}; }
  static FightAttributes Create(const FighterAttributes& own, const FighterAttributes& opp);
  bool Init(const FighterAttributes& own, const FighterAttributes& opp);

  // The damage of one attack: fighterType 1 the player's creature hits, 2 the opponent's hits. The
  // attacker's attack times the element factor of (attacker, defender) from the game data, times
  // 2 in the first five battles of the campaign (AppDelegate.selectedBattle) and 3 after; at least
  // 10. The skill and the battle id do not change it.
  int HpMinusForFight(int fighterType, int skill) const;
  int HpMinusForFight(int fighterType, int skill, int battleId) const;
  int HpMinusForFight(int fighterType, int skill, bool willMove, float damageMultiplier) const;

  // The rule itself, for a battle that knows its numbers.
  static int Damage(int attack, double factor, int selectedBattle);
  // The battle multiplier: 2 for battles 1 to 5, else 3.
  static int BattleMultiplier(int selectedBattle);
  // The element factor of an attacker of element `attacker` on a defender of `defender`.
  static double ElementFactor(int attacker, int defender);
};
