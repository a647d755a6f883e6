/*
 * Plays out a fight between two sides without any display. Fighters are ordered by speed as
 * "side,slot" keys; NextTurn picks the next living attacker and a weighted random target, and
 * ApplyHit deals the damage and logs it. A caller can alternate these two, or let Run do so to the
 * end. The end is noticed by NextTurn, not by the hit that kills the last fighter.
 */
#include "src/village/battle/BattleCore.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "src/village/battle/FightAttributes.h"

namespace village {

namespace {
// These are relative weights, not percentages; ChooseTarget divides by their actual sum.
constexpr int kWeightRearSlot = 5;
constexpr int kWeightAlone = 100;
constexpr int kWeightPartnerDead = 80;
constexpr int kWeightBothAlive = 40;
}  // namespace

const char* ToString(BattleOutcome outcome) {
  switch (outcome) {
    case BattleOutcome::Running:
      return "running";
    case BattleOutcome::Won:
      return "won";
    case BattleOutcome::Lost:
      return "lost";
    case BattleOutcome::NoContest:
      return "no contest";
  }
  return "?";
}

BattleCore::BattleCore(std::vector<BattleFighter> own, std::vector<BattleFighter> opponents,
                       int selectedBattle, Draw draw, ElementFactor factor)
    : own_(std::move(own)),
      opponents_(std::move(opponents)),
      selectedBattle_(selectedBattle),
      draw_(std::move(draw)),
      factor_(std::move(factor)) {
  // Side and slot are overwritten from the list position, because keys are resolved back to
  // fighters through these two numbers.
  for (std::size_t i = 0; i < own_.size(); ++i) {
    own_[i].side = 1;
    own_[i].slot = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < opponents_.size(); ++i) {
    opponents_[i].side = 2;
    opponents_[i].slot = static_cast<int>(i);
  }
}

void BattleCore::BuildTurnOrder() {
  allFighterList_.clear();
  // One before the start, since NextTurn advances the index before reading it.
  selectedFighterIndex_ = -1;
  const auto insert = [this](const BattleFighter& fighter) {
    // Inserting before the first fighter of equal or lower speed sorts fastest first, and on a tie
    // the later insertion leads. Own speeds 10 and 7 against an opponent's 10 give "2,0", "1,0",
    // "1,1".
    auto at = std::find_if(allFighterList_.begin(), allFighterList_.end(),
                           [this, &fighter](const std::string& key) {
                             return FighterOfKey(key)->speed <= fighter.speed;
                           });
    allFighterList_.insert(at, fighter.Key());
  };
  for (const auto& fighter : own_) insert(fighter);
  for (const auto& fighter : opponents_) insert(fighter);
}

// "2,1" means slot 1 of side 2. The pointer leads into the side's own list, and a slot outside it
// gives null.
BattleFighter* BattleCore::FighterOfKey(const std::string& key) {
  const auto comma = key.find(',');
  const int side = std::stoi(key.substr(0, comma));
  const int slot = std::stoi(key.substr(comma + 1));
  auto& list = Side(side);
  return slot >= 0 && slot < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(slot)]
                                                           : nullptr;
}

std::vector<int> BattleCore::TargetWeights(const std::vector<BattleFighter>& side) {
  std::vector<int> weights(side.size(), 0);
  // True when either front slot is dead, so a surviving front fighter draws 80 instead of 40. Four
  // living fighters weigh 40, 40, 5, 5; with slot 0 dead they weigh 0, 80, 5, 5.
  const bool frontDead =
      (side.size() > 0 && !side[0].alive()) || (side.size() > 1 && !side[1].alive());
  for (std::size_t i = 0; i < side.size(); ++i) {
    if (!side[i].alive()) continue;
    if (i >= 2)
      weights[i] = kWeightRearSlot;
    else if (side.size() == 1)
      weights[i] = kWeightAlone;
    else
      weights[i] = frontDead ? kWeightPartnerDead : kWeightBothAlive;
  }
  return weights;
}

int BattleCore::ChooseTarget(const std::vector<BattleFighter>& side, const Draw& draw) {
  const auto weights = TargetWeights(side);
  const int sum = std::accumulate(weights.begin(), weights.end(), 0);
  // A sum of 0 means nobody on this side is alive, or the side is empty.
  if (sum <= 0) return -1;
  const int r = draw(0, sum - 1);
  int before = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Each slot owns a range as wide as its weight. With 40, 40, 5, 5, a draw of 82 falls in 80 to
    // 84 and picks slot 2; a dead slot's range is empty.
    if (r >= before && r < before + weights[i]) return static_cast<int>(i);
    before += weights[i];
  }
  return -1;
}

std::optional<BattleTurn> BattleCore::NextTurn() {
  if (outcome_ != BattleOutcome::Running) return std::nullopt;
  if (opponents_.empty()) {
    // Nothing to fight is neither a win nor a loss.
    End(BattleOutcome::NoContest);
    return std::nullopt;
  }
  // The order is built once and kept; the dead stay in it and are skipped below.
  if (allFighterList_.empty()) BuildTurnOrder();
  const int count = static_cast<int>(allFighterList_.size());
  BattleFighter* attacker = nullptr;
  // The limit ends the search when nobody is alive. Passing the end of the list starts a new
  // round.
  for (int tries = 0; tries <= count && !attacker; ++tries) {
    if (++selectedFighterIndex_ >= count) {
      selectedFighterIndex_ = 0;
      ++roundNumber_;
    }
    BattleFighter* candidate =
        FighterOfKey(allFighterList_[static_cast<std::size_t>(selectedFighterIndex_)]);
    if (candidate && candidate->alive()) attacker = candidate;
  }
  if (!attacker) {
    End(BattleOutcome::Lost);
    return std::nullopt;
  }
  const int defendingSide = attacker->side == 1 ? 2 : 1;
  const int target = ChooseTarget(Side(defendingSide), draw_);
  if (target < 0) {
    // The attacker's side has won if no target is left. An empty own side therefore loses on the
    // first opponent's turn.
    End(attacker->side == 1 ? BattleOutcome::Won : BattleOutcome::Lost);
    return std::nullopt;
  }
  BattleTurn turn;
  turn.number = ++turnNumber_;
  turn.round = roundNumber_;
  turn.attackerSide = attacker->side;
  turn.attackerSlot = attacker->slot;
  turn.targetSlot = target;
  return turn;
}

// The turn must come from NextTurn, as its slots are used without a range check.
void BattleCore::ApplyHit(BattleTurn& turn) {
  const BattleFighter& attacker =
      Side(turn.attackerSide)[static_cast<std::size_t>(turn.attackerSlot)];
  BattleFighter& target =
      Side(turn.attackerSide == 1 ? 2 : 1)[static_cast<std::size_t>(turn.targetSlot)];
  // Without a factor function, elements make no difference.
  const double factor = factor_ ? factor_(attacker.element, target.element) : 1.0;
  turn.damage = FightAttributes::Damage(attacker.attack, factor, selectedBattle_);
  // Health stops at 0, but turn.damage keeps the full hit: 45 damage on 30 health leaves 0 and
  // reports 45.
  target.health = std::max(target.health - turn.damage, 0);
  turn.targetHealth = target.health;
  turn.killed = !target.alive();
  log_.push_back(attacker.Key() + ">" + target.Key() + " dmg " + std::to_string(turn.damage) +
                 " hp " + std::to_string(turn.targetHealth));
}

BattleOutcome BattleCore::Run() {
  if (allFighterList_.empty()) BuildTurnOrder();
  while (auto turn = NextTurn()) ApplyHit(*turn);
  return outcome_;
}

void BattleCore::End(BattleOutcome outcome) {
  // Once this is no longer Running, NextTurn returns nothing, which also ends the loop in Run.
  outcome_ = outcome;
  log_.push_back(std::string("end ") + ToString(outcome));
}

}  // namespace village
