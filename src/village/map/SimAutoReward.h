#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "src/village/map/IdleReward.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class KelpMap;
class MapData;

// The map hub's idle reward: while the player is away the last completed battle keeps paying its
// per-second rates, for at most three hours since the last claim. The amounts refresh every five
// seconds; the claim button pays them into the wallet and the user row's experience.
class SimAutoReward : public engine::Behaviour {
 public:
  static constexpr const char* kBattleClaimTimeStamp = "battleClaimTimeStamp";
  static constexpr const char* kAutoRewardClaimCountKey = "autoRewardClaimCountKey";
  static constexpr float kRefreshSeconds = 5.0f;

  std::shared_ptr<MapData> mapData;
  village::IdleRewardAmounts rewardData;
  engine::Handle<engine::RectTransform> coinsPos, foodPos, xpPos;
  engine::Handle<engine::Text> txtRewardCoinValue, txtRewardFoodValue, txtRewardXPValue;
  engine::Handle<engine::GameObject> btnClaim;
  engine::Handle<KelpMap> kelpMap;

  static SimAutoReward* sharedManager();

  void Awake() override;
  bool Init();
  void loadBattleData();
  void loadReward();
  void calculateRewardData();
  void updateReward();
  // Pays the amounts waiting; false (and nothing paid) when the write failed.
  bool ClaimCallback();

 private:
  engine::Routine SequencerUpdateReward(float dt);
  bool refreshing_ = false;
};
