#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shop/pass/PassItemsSO.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class PassItem;

// The free pass (panel 404): a 15-day season of twenty steps climbed with stars. Each reached step
// pays its free reward on a tap and its VIP reward after the "SeasonPass" video; each pays once.
// When the season ends, while the panel is open or before it opens, the stars and claims go back
// to 0 and the panel closes; the next opening starts the next season.
class PanelFreePass : public engine::Behaviour {
 public:
  static constexpr const char* kStarCountKey = "StarCountKey";
  static constexpr const char* kAdPlacement = "SeasonPass";

  // The player's stars (no upper limit).
  static int StarCount();
  static void SetStarCount(int value);
  static void AddStars(int n);

  static engine::GameObject& Build(engine::Transform* parent);

  std::vector<engine::Handle<PassItem>> rows;  // one PassItem per step, in ladder order
  engine::Handle<engine::Text> txtProgress, txtTimer;
  // The player's coins, and where the icons of a coin reward fly to.
  engine::Handle<engine::Text> txtCoins;
  engine::Handle<engine::RectTransform> coinTarget;
  engine::Handle<engine::Image> progressFill;
  engine::Handle<engine::Button> btnClose;
  // The bar that slides in with a spin or key reward: its icon and the amount now held.
  engine::Handle<engine::RectTransform> claimBar;
  engine::Handle<engine::Image> claimIcon;
  engine::Handle<engine::Text> claimValue;
  static constexpr float kBarAway = 1100;  // the bar's x while out of sight

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // A tap on a step's free (vip false) or VIP reward.
  void OnClaim(int index, bool vip);
  void Refresh();
  void Close();
  // Slides in the claim bar for a spin, board-key or jigsaw-key reward (nothing for the others).
  void ShowClaimBar(TideBrawl::UI::FreePass::Scripts::RewardType kind);
  // The icons of a coin reward already credited, from the row's reward to the coin counter.
  void ShowCoinFly(int index, bool vip);
  void UpdateCoins();

 private:
  int coinListener_ = 0;
  bool adPending_ = false;
  float tick_ = 0;
};
