#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

class LevelCompleteGlobal;

// The crowd runner level's event hub and scene singleton: start, end of line, resume, the one
// ending of the level (complete or failed) and the level number the close of the victory panel
// moves on.
class GameMangerCount : public engine::Behaviour {
 public:
  static constexpr const char* kLevelKey = "current_Level_Tallyhorde";
  using Event = engine::UiEvent<>;

  static GameMangerCount* Instance();

  Event OnLevelStartEvent, OnLevelEndEvent, OnEolTrigger, OnLevelFailEvent, OnLevelResume;
  int LevelNo = 0;
  engine::Handle<LevelCompleteGlobal> _levelCompleteGlobal;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LevelStart();
  // Shows the victory panel with the level's points. The level ends once: a later boss contact,
  // end trigger or failure changes nothing.
  void LevelEnd();
  void EolTriiger();
  // The crowd is gone: the fail panel, unless the level already ended.
  void Failed();
  void LevelResume();
  // The victory panel has paid: the runner wallet gets the level's points and the next level is
  // stored, in the payment's own transaction.
  void OnCloseLevelComplete();

  bool levelCompleted() const { return ending_ == Ending::Completed; }
  bool levelFailed() const { return ending_ == Ending::Failed; }
  bool levelOver() const { return ending_ != Ending::None; }

 private:
  enum class Ending { None, Completed, Failed };
  Ending ending_ = Ending::None;
  bool subscribed_ = false;
};
