#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/shooting/submarine/ResultType.h"

namespace Dunetrail {

class Player;
class Shooter;
class UIManager;

// The chase manager of scene "103": starts the chase, ends it once with its outcome, counts the
// wins for the once-only completion events and rate-limits the device's vibration.
class GameManager : public engine::Behaviour {
 public:
  static constexpr const char* kCompleteCountKey = "SubmarineCompleteCount";
  static constexpr const char* kCompleteEvent = "Submarine_Complete";
  static constexpr int kCompleteEvents = 5;
  static constexpr float kVibrationCooldown = 0.25f;
  static constexpr float kVehicleRemoveDelay = 5.0f;

  static GameManager* Instance();

  engine::Handle<Player> player, bot;
  engine::Handle<Shooter> shooter;
  ResultType resultType = ResultType::SUCCEED;
  bool isGameStarted = false;
  bool isGameOver = false;

  void StartGame();
  // The end of the chase. The first outcome holds: once one vehicle has taken its fatal hit (see
  // ClaimOutcome) or the chase is over, a later end is ignored.
  void GameOver(ResultType result);
  // Settles the outcome at a fatal hit, before the death animation ends the chase; false when an
  // outcome was settled already.
  bool ClaimOutcome(ResultType result);
  bool outcomeClaimed() const { return claimed_; }
  // The chase runs: started, and no vehicle has taken its fatal hit.
  bool Running() const { return isGameStarted && !isGameOver && !claimed_; }
  void Vibrate(int millis);
  void RestartGame();
  // A burst of the gun (40 switches on, 0.01 s apart, then off); nothing starts it.
  engine::Routine Fire();
  bool isPaused() const { return isPaused_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int GetSubmarineLevelCompleteCount() const;
  void SetSubmarineLevelCompleteCount(int updatedCount);
  void CheckAndSendSubmarineCompleteEvent();
  engine::Routine VibrateRoutine(int millis);
  engine::Routine RemoveVehiclesLater();

  engine::Handle<UIManager> uIManager_;
  bool isPaused_ = false;
  bool isVibrationCooldown_ = false;
  bool claimed_ = false;
  ResultType claimedResult_ = ResultType::SUCCEED;
};

}  // namespace Dunetrail
