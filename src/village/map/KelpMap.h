#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class MapData;
class SimAutoReward;

// The map hub (panel 10): the finished battles, the player's level, coins and food, the idle
// battle reward, and the ways on to the book, the campaign map and the creature buy list.
class KelpMap : public engine::Behaviour {
 public:
  static constexpr int kBookPanel = 4;
  static constexpr int kMapPanel = 7;
  static constexpr int kBuyPanel = 2;

  std::shared_ptr<MapData> currentMapData;
  engine::Handle<engine::Text> textOwnedCoin, textOwnedFood, textOwnedXP, textAutoBattle;
  engine::Handle<SimAutoReward> SimAuto;
  engine::Handle<engine::Button> btnCross, btnLevelUp, btnNextBattle, btnSummon, btnClaim;
  int totalLeagueCompleted = 0;

  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;
  void Init();
  void UpdateScoreBar();
  void CrossCallBack();
  void RemoveFromParent() { CrossCallBack(); }
  void LevelUpCallback();
  void NextBattleCallback();
  void SummonCallback();
};
