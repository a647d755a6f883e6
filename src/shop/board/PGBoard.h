#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteIcons.h"
#include "src/shop/board/BoardModel.h"
#include "src/shop/board/ButtonReward.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The key-chest board (panel 301): nine chests opened with board keys, each paying the next row of
// the board's shuffled deal; the creature of the board on the drawn opening. With no key left a
// chest asks for the "PGBoard" video, which fills the keys.
//
// The keys are the player's (preference "puzzleGameUnlockedKeysAmount", 2 for a new player, at
// most 3). A chest's content is decided, its key spent and its reward credited at the tap; the key
// flight, the lid and the coins only show it, so closing the board or a scene change mid-way loses
// nothing. The close button is hidden while a chest opens. A finished board's done button opens the
// three-box reward in its place.
class PGBoard : public engine::Behaviour {
 public:
  static constexpr int kDefaultKeys = 2;
  static constexpr int kMaxKeys = 3;
  static constexpr int kAdKeys = 3;
  static constexpr int kCoins = 1;
  static constexpr float kChestSize = 230;
  static constexpr const char* kKeysPref = "puzzleGameUnlockedKeysAmount";
  static constexpr const char* kAdPlacement = "PGBoard";
  // The board's object (the home's side button is "PGBoard").
  static constexpr const char* kObjectName = "PanelPGBoard";

  // The board keys.
  static int getUnlockedKeysAmount();
  // Stores n (kept within 0..3) and raises OnUpdateKey.
  static void setUnlockedKeysAmount(int n);
  static void addUnlockedKeysAmount(int n);
  static bool isUnlockedKeysFulled();
  // Raised on every key write. Held by the run.
  static std::vector<std::function<void()>>& OnUpdateKey();
  // Raised with true when a board opens and false when it goes (closed or unloaded).
  static std::vector<std::function<void(bool)>>& onOpenClose();

  // The panel template "PanelPGBoard": chests "0".."8", key slots "Keyplace1..3", "crossBtn".
  static engine::GameObject& Build(engine::Transform* parent);

  std::array<engine::Handle<engine::Button>, BoardModel::kChests> chests;
  std::array<engine::Handle<ButtonReward>, BoardModel::kChests> items;
  // The "key" image of each of the key holder's slots "Keyplace1..3".
  std::array<engine::Handle<engine::Image>, kMaxKeys> keySlots;
  std::string keyActive = engine::SpriteIcons::kKeys, keyDeActive = engine::SpriteIcons::kKeys;
  engine::Handle<engine::Text> lblReward, txtCoins;
  engine::Handle<engine::Button> crossBtn, adWatchBtn;
  engine::Handle<engine::GameObject> unlockDragonBtn, tapToOpen, KeyHolder;
  // The best reward: the table's top coins (icon and amount), or the creature on offer.
  engine::Handle<engine::GameObject> bestRewardIcon, bestRewardAmount;
  engine::Handle<engine::GameObject> bestRewardRenderTex;  // the window of the creature on offer
  engine::Handle<engine::RectTransform> coinImage;
  bool canItemOpenNow = true;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // A tap on the chest at the position (its object's name).
  void OnClickedItemBtnClicked(int position);
  // The video for keys ("PGBoard"): three keys, at most three held.
  void watchAds();
  // The creature's icon sprite.
  static std::string GetRewardedProductIcon(int productId);
  void CloseBoard();
  // The done button of a finished board: the three-box reward takes the board's place, once.
  void OpenBoxReward();
  const BoardModel& model() const { return model_; }

 private:
  void RefreshKeys();
  // The key slots, the tap hint or the video button, and each closed chest's video badge.
  void loadUnlockedKeys();
  void ShowBestReward();
  void ShowFreshBoard();
  void Reveal(int position, BoardModel::Opening opening);
  engine::Routine OpenSequence(int position, BoardModel::Opening opening);
  BoardModel model_;
  int keyListener_ = -1;
  bool adPending_ = false;
  bool announcedOpen_ = false;
  bool boxRewardOpened_ = false;
};
