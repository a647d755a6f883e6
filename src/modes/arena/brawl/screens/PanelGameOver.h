#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/screens/GameOverLeaderboardEntry.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class SpinMeterLevelComplete;

namespace Tidebrawl {

struct BrawlResult;
class GamePanel;

// The result screen of a Brawl round: the title for the result, the top five of the final ranking
// (or the bonus result), the coin reward paid at once, one second payment (a doubled reward for a
// rewarded ad, or the multiplier meter's band), a skip with an interstitial, the key chest board
// when the keys are full, the round's quests, the map-progress strip after a won round on the
// newest map, and the way home.
//
// Every payment is credited in the wallet when it is granted, before its coins fly; the flight
// only shows it, so a scene change during it loses nothing. The player makes one choice: once the
// x2, meter or skip/next button has been used, the others stop answering. An ad that did not
// complete still makes the second payment, at 1 x coin; a skip pays nothing more.
class PanelGameOver : public engine::Behaviour {
 public:
  enum class State { Choosing, AdRunning, SecondPayment, Closing, Closed };

  static constexpr const char* kDoubleRewardPlacement = "DoubleRew";
  static constexpr const char* kInterstitialSource = "brawlVictoryLoose";
  // The key chest board's key count (2 when absent, full at 3).
  static constexpr const char* kUnlockedKeysKey = "puzzleGameUnlockedKeysAmount";
  static constexpr float kSecondPaymentSeconds = 1.8f;
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr float kSkipDelaySeconds = 3.0f;

  static PanelGameOver* ShareManager();
  // The panel template "PanelGameOver"; its paths are listed in the screens' notes.
  static engine::GameObject& Build(engine::Transform* parent);

  std::vector<GameOverLeaderboardEntry::Player> rankingList;
  int gameStatus = 0;
  int coin = 0;
  int mapIndex = 0;
  bool TagGameOver = false;

  engine::Handle<engine::Text> txtPlayerCoinAmount, txtTitle, txtCoinsValue, txtTotalReward,
      txtRewardValue, txtNoThanksA, txtNoThanksB, txtRewardedValueB, txtPlayerCoinB;
  engine::Handle<engine::Image> background;
  engine::Handle<engine::GameObject> imgCrown, mapProgressionPanel, groupA, groupB, ScoreBarB,
      PanelB, bonusTemplateHolder;
  engine::Handle<engine::RectTransform> imgCoin;
  engine::Handle<engine::Button> btnRewardMultiplier, btnCrossCallBack, btnRewardMultiplierB,
      btnNextB, btnUnlockReward, btnUnlockRewardB;
  engine::Handle<SpinMeterLevelComplete> spinMeter;
  // The round HUD that opened the panel: the round's quests and the way home.
  engine::Handle<GamePanel> hud;

  // Title, rows and reward for the match's result (its panelType: 0 win, 1 bonus win, 2 killed,
  // its final ranking, score and map); called by the round HUD right after creating the panel.
  void AssignMyValues(const BrawlResult& result);
  void RewardMultiplierCallBack();
  void NoThanksBtnCallback();
  void OnCompleteRewAd(bool success, int rewardMultiplier);
  void OnNextCallBack();
  void GiverRewardDoubleAndClosePanel(bool rewardEnabled);
  void GiveRewardAndClosePanel(bool result);
  // Pays (2 when rewardEnabled, else 1) x coin, then leaves the arena (nothing in the round calls
  // it; it answers once, and not after another close path).
  void AdCloseCallback(bool rewardEnabled);
  void LoadPgBoard();
  void LoadBuyProductByPlayPanel();
  void CrossCallBack();
  // The unlock-reward check of A/B bucket B (see GetProductPanel).
  static void CheckItemForGivingReward();
  static bool IsMyProduct(int productId);

  State state() const { return state_; }
  // Coins this panel has credited so far.
  int paidCoins() const { return paidCoins_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LoadLeaderBoard();
  void ShowBonusResult();
  void HideChoiceButtons();
  void Skip();
  void Pay(int amount, engine::Handle<engine::RectTransform> from, int icons, bool thenBoard);
  engine::Handle<engine::Text> CoinCounter() const;
  void ShowCoins();
  engine::Transform* CanvasTransform();
  engine::Routine SecondPayment(int multiplier);
  engine::Routine CloseAfter(float seconds);
  engine::Routine NoThanksButtonAssign();

  State state_ = State::Choosing;
  int paidCoins_ = 0;
  bool meterAd_ = false;  // the ad running is the meter's
};

}  // namespace Tidebrawl
