#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/village/battle/BattleFighter.h"

namespace village {

enum class BattleOutcome {
  Running,
  Won,
  Lost,
  NoContest,  // no opponent to fight: nothing is won or lost
};

// One attack: who hits whom, and what the hit did once it landed.
struct BattleTurn {
  int number = 0;  // 1 for the first attack of the battle
  int round = 0;   // times the turn order had wrapped when the attack started
  int attackerSide = 1;
  int attackerSlot = 0;
  int targetSlot = 0;
  int damage = 0;
  int targetHealth = 0;  // the target's health after the hit
  bool killed = false;
};

// The rules of a turn-based auto-battle, run without the engine: the turn order by speed, the
// weighted target draw and the damage of each attack. The battle scene runs the same core one
// step at a time between its animations, so a battle with the same fighters and the same draws
// ends the same way in both.
class BattleCore {
 public:
  // A draw of an integer in [minInclusive, maxExclusive) (minInclusive for an empty range).
  using Draw = std::function<int(int minInclusive, int maxExclusive)>;
  // The element factor of an attacker's element on a defender's.
  using ElementFactor = std::function<double(int attacker, int defender)>;

  BattleCore(std::vector<BattleFighter> own, std::vector<BattleFighter> opponents,
             int selectedBattle, Draw draw, ElementFactor factor);

  // Orders every fighter fastest first; among equal speeds a later insert stands first (the
  // opponents after the player's, each side in slot order).
  void BuildTurnOrder();
  // The next attack: the next living fighter in the order and its target. None when the battle
  // is over (the acting side found no living target, or there was nothing to fight).
  std::optional<BattleTurn> NextTurn();
  // Lands the hit of a turn started by NextTurn.
  void ApplyHit(BattleTurn& turn);
  // The whole battle at once.
  BattleOutcome Run();

  BattleOutcome outcome() const { return outcome_; }
  int roundNumber() const { return roundNumber_; }
  const std::vector<std::string>& turnOrder() const { return allFighterList_; }
  const std::vector<BattleFighter>& own() const { return own_; }
  const std::vector<BattleFighter>& opponents() const { return opponents_; }
  // One line per landed hit ("1,0>2,1 dmg 200 hp 40") and the outcome at the end.
  const std::vector<std::string>& log() const { return log_; }

  // The draw weights of the defending side's fighters, in slot order: 0 when dead, 5 from slot 2
  // on, and for slots 0 and 1: 100 alone on the side, 80 when one of the two is dead, else 40.
  static std::vector<int> TargetWeights(const std::vector<BattleFighter>& side);
  // The slot drawn on those weights (a draw in [0, sum - 1), so the top unit of the last band is
  // never drawn); -1 when no fighter is alive.
  static int ChooseTarget(const std::vector<BattleFighter>& side, const Draw& draw);

 private:
  std::vector<BattleFighter>& Side(int side) { return side == 1 ? own_ : opponents_; }
  BattleFighter* FighterOfKey(const std::string& key);
  void End(BattleOutcome outcome);

  std::vector<BattleFighter> own_;
  std::vector<BattleFighter> opponents_;
  int selectedBattle_ = 0;
  Draw draw_;
  ElementFactor factor_;
  std::vector<std::string> allFighterList_;
  int selectedFighterIndex_ = -1;
  int roundNumber_ = 0;
  int turnNumber_ = 0;
  BattleOutcome outcome_ = BattleOutcome::Running;
  std::vector<std::string> log_;
};

const char* ToString(BattleOutcome outcome);

}  // namespace village
