#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class FightDragonAuto;
class FightDragonHud;

// The root of the battle scene: builds the battle controller and the HUD when the scene starts,
// holds the fighter slots of both sides, and leaves for the home scene.
class FightManager : public engine::Behaviour {
 public:
  static constexpr int kSlots = 6;

  engine::Handle<engine::GameObject> canvas;  // the battle scene's canvas
  engine::Handle<engine::GameObject> field;   // the world root of the controller and the fighters
  engine::Handle<engine::GameObject> stage;   // the stage background behind the field (world)
  // World positions of the fighter slots of each side, slot i at index i.
  std::array<engine::Vector3, kSlots> ownedFightersPositionList{};
  std::array<engine::Vector3, kSlots> opponentFightersPositionList{};

  // The scene's manager; null outside the battle scene.
  static FightManager* sharedManager();

  void Awake() override;
  void Start() override;

  FightDragonAuto* GetFightDragonAuto() const;
  FightDragonHud* GetFightDragonHud() const;
  // Leaves the battle: stops its moves, removes the controller and the HUD, shows the loading
  // panel and loads the home scene in the background.
  void CrossCallBack();
  bool leaving() const { return leaving_; }

 private:
  engine::Handle<FightDragonAuto> fightDragonAuto_;
  engine::Handle<FightDragonHud> fightDragonHud_;
  bool leaving_ = false;
};
