#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "src/village/battle/BattleCore.h"
#include "src/village/battle/FightAttributes.h"

namespace engine {
class GameObject;
class MeshView;
}  // namespace engine
class FighterObjects;
class FightManager;
class MapData;

// The battle controller: puts the player's campaign team and the battle's opponents on the field
// and plays the battle turn by turn on the engine clock. Each turn is one attack of the battle
// rules (BattleCore): the attacker runs to its target, strikes, and both go back; a fighter whose
// health reaches 0 leaves the field. When the acting side finds no living target the result panel
// opens.
class FightDragonAuto : public engine::Behaviour {
 public:
  // The attack timeline, in seconds from the start of a turn.
  static constexpr float kFirstTurnDelay = 0.1f;
  static constexpr float kApproachSeconds = 0.3f;
  static constexpr float kDodgeSeconds = 0.2f;
  static constexpr float kStrikeAt = 0.4f;
  static constexpr float kHitAt = 0.7f;
  static constexpr float kResetAfterHit = 0.3f;
  static constexpr float kDeathStartAfterHit = 0.3f;
  static constexpr float kHideAfterDeathStart = 0.3f;
  static constexpr float kResetAfterHide = 0.1f;
  static constexpr float kReloadAfter = 0.3f;
  // How far before its target an attacker stops (world units, across and towards the camera).
  static constexpr float kSimpleHitMove = 0.5f;
  static constexpr float kStrikeDepth = -0.25f;
  static constexpr const char* kFallbackReward = "1,100";

  std::vector<std::shared_ptr<FighterObjects>> ownedDragon;
  std::vector<std::shared_ptr<FighterObjects>> opponentDragon;
  std::shared_ptr<MapData> mapData;
  FightAttributes fightAttributes;
  float simplehitMovePosition = kSimpleHitMove;
  engine::Handle<engine::MeshView> imgBackground;  // the stage behind the field
  std::string backgroundSprite;                    // the background the battle asks for
  int selectedSide = 1;
  int selectedOwnedDragon = 0;
  int selectedOpponentDragon = 0;
  int usedSkill = 0;
  static constexpr int IdealAnimationSequence = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int roundNumber() const { return core_ ? core_->roundNumber() : 0; }
  village::BattleCore* core() const { return core_.get(); }
  // The seed of this battle's draws.
  std::uint64_t seed() const { return seed_; }
  // The fighters as they entered the field (for a replay of the same battle without the scene).
  const std::vector<village::BattleFighter>& startingOwn() const { return startOwn_; }
  const std::vector<village::BattleFighter>& startingOpponents() const { return startOpp_; }
  // Turn start times (seconds since the battle started) as the timeline schedules them.
  const std::vector<double>& turnStarts() const { return turnStarts_; }
  // The same, as the engine clock read when each turn began.
  const std::vector<double>& turnStartedAt() const { return turnStartedAt_; }
  bool finished() const { return finished_; }
  village::BattleOutcome outcome() const {
    return core_ ? core_->outcome() : village::BattleOutcome::NoContest;
  }

  // The battle's reward without its bucks entries: the battle's reward_value for a campaign
  // battle, else "1,100".
  std::string ResourcesRewardAmount() const;
  // The list without its entries of resource 3 (bucks); "" when nothing is left.
  static std::string RemoveBucksFromReward(const std::string& rewardvalue);
  bool willFighterMove() const { return true; }
  // The animation callback: a fighter key advances that fighter's attack; "deathAnimation" takes
  // the fighter just killed off the field (the attacker is reset kResetAfterHide later);
  // "reloadAnimation" changes nothing.
  void setDragonAnimation(const std::string& sender);
  // Sends "reloadAnimation" after kReloadAfter seconds.
  void loadReloadAnimation();
  // Hooks of the attack timeline that show nothing.
  void SetMinusLabel(int /*damage*/) {}
  void loadEliminatedAnimation() {}

  // Fixed fighter layouts, kept beside the scene's own slot lists (FightManager), which the
  // battle places its fighters by. Screen points for slots 0 to 5 around half the screen height;
  // another index stands in the middle.
  static engine::Vector2 GetOwnedNodeFighterPositionForIndex(int index, engine::Vector2 screen,
                                                             bool portrait);
  // The player's point mirrored across the screen, lowered by 50 for a team of one.
  static engine::Vector2 GetOpponentNodeFighterPositionForIndex(int index, engine::Vector2 screen,
                                                                bool portrait, int opponentCount);
  // World points for slots 0 to 5; the origin for another index.
  static engine::Vector3 GetOwnedDragonPositionForIndex(int index);
  static engine::Vector3 GetOpponentDragonPositionForIndex(int index);

 private:
  void ShowBackground();
  void LoadSides();
  void PlaceSide(std::vector<std::shared_ptr<FighterObjects>>& side, int sideNumber);
  engine::Routine RunBattle();
  engine::WaitFor Until(double battleSeconds);
  void StartAttack(const village::BattleTurn& turn);
  void LandHit(village::BattleTurn& turn);
  void ResetAttacker(const village::BattleTurn& turn);
  void HideVictim(const village::BattleTurn& turn);
  void EndBattle();
  FighterObjects& Fighter(int side, int slot);
  static village::BattleFighter ToBattleFighter(const FighterObjects& fighter);

  std::unique_ptr<village::BattleCore> core_;
  std::uint64_t seed_ = 0;
  std::vector<village::BattleFighter> startOwn_, startOpp_;
  std::vector<double> turnStarts_;
  std::vector<double> turnStartedAt_;
  double startTime_ = 0;
  bool finished_ = false;
  int pendingHitSide_ = 0;
  const village::BattleTurn* dying_ = nullptr;  // the turn whose target was just killed
};
