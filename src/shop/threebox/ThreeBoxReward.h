#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Random;
class Text;
class Transform;
}  // namespace engine

class RewardItem;

// Three closed boxes (template "ThreeBoxReward"): the first opens free, each further one after a
// "ChestRewAd" video. A box pays r x (boxes opened before + 1) x 5 coins with r in 3..5, or, as
// the third box, the unowned creature shown as the best prize when one is left. Each box is paid
// once, at the moment it opens; a video closed early opens nothing. A finished key chest board
// opens it.
class ThreeBoxReward : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "ThreeBoxReward";
  static constexpr const char* kAdPlacement = "ChestRewAd";
  static constexpr int kBoxes = 3;
  static constexpr int kCoins = 1;

  struct Reward {
    int coins = 0;
    int productId = 0;
  };
  // What the next box pays: collectedCount boxes already opened, r the draw in 3..5, creature the
  // unowned creature on offer (0 none).
  static Reward Draw(int collectedCount, int r, int creature);
  // A uniform pick among the store creatures the player does not own; 0 when none is left.
  static int GetRewardedProductId();

  static engine::GameObject& Build(engine::Transform* parent);

  std::array<engine::Handle<RewardItem>, kBoxes> rewardItemList;  // the boxes, in creation order
  engine::Handle<engine::Button> btnCross, btnNoThanks;
  engine::Handle<engine::Text> txtCoinAmount, tapToOpen, bestPrize;
  engine::Handle<engine::GameObject> bestPrizeWindow;  // the creature preview's window
  int clickCount = 0;
  int collectedCount = 0;
  int rewardedProductId = 0;

  void Start() override;
  void OnDestroy() override;
  void OnBoxTapped(int index);
  void CrossCallBack();
  void Close() { CrossCallBack(); }
  // The button of box index; null when out of range or gone.
  engine::Button* Box(int index) const;
  bool opened(int index) const { return index >= 0 && index < kBoxes && opened_[index]; }

 private:
  void CollectReward(int index);
  void UpdateCoins();
  std::array<bool, kBoxes> opened_{};
  bool adPending_ = false;
  int coinListener_ = -1;
};
