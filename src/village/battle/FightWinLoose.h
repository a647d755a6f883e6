#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/data/campaign/MapData.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class FightDragonAuto;

// The result panel of a campaign battle. On a win it pays the battle's reward (without bucks) and
// records the campaign step at once, in one transaction through the campaign model: the battle
// claimed, the next battle unlocked or the map completed, the player's level following the
// campaign. Then it shows one row per reward resource with flying icons. A loss shows the
// resources and changes nothing. Every button goes back home; two ask the home for a panel.
class FightWinLoose : public engine::Behaviour {
 public:
  static constexpr const char* kNewBattleUnlocked = "newBattleUnlocked";
  static constexpr const char* kNewUnlockingBattleIndex = "newUnlockingBattleIndex";
  static constexpr int kBookPanel = 4;
  static constexpr const char* kLevelFoodRow = "LevelFood";
  static constexpr int kCreatureShopPanel = 104;

  engine::Handle<engine::Text> txtCoins, txtFoods, txtBucks, txtTitle;
  engine::Handle<engine::RectTransform> coinPos, foodPos, xpPos;
  engine::Handle<engine::Button> btnCross, btnLevelUp, btnSummon, btnCollect, btnRetry;
  engine::Handle<engine::GameObject> menuReward;
  bool isWin = true;
  std::shared_ptr<MapData> fightMapData;
  std::string resourcesRewardAmount;
  BattleWinResult winResult;

  // The panel under the battle canvas, with its values assigned.
  static FightWinLoose& Build(engine::Transform* canvas, FightDragonAuto& fightDragonAuto,
                              bool isWin);

  void Start() override;
  void AssignValues(FightDragonAuto& fightDragonAuto, bool isWin);
  void updateScoreBar();
  void ClaimReward();
  void LoadBattleCampaignWin();
  void SetWinPanel() { LoadBattleCampaignWin(); }
  void SetLoosePanel() {}
  void LoadBattleCampaignLoose() {}
  static std::string GetNodeRewardName(int rewardType);
  static std::string GetNodeReardIcon(int rewardType);
  void RemoveFromPrarent();
  void btnLevelUpCallBack();
  void btnSummonCallBack();
  void CrossCallBack() { RemoveFromPrarent(); }
  void btnRetryCallBack() { RemoveFromPrarent(); }
  void btnCollectCallBack() { RemoveFromPrarent(); }

 private:
  engine::GameObject* AddRewardRow(int resid, int amount, int index);
  // The food a new level paid with the win, shown as a row of its own under the reward's.
  void AddLevelFoodRow(int index);
  void FlyRows();
  std::string rewardShown_;
};
