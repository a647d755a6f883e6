#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Tidebrawl {

struct BrawlResult;
class GamePanelPort;

// The round HUD of a Brawl match (panel 102): the clock of the arena's round timer (the last ten
// seconds large, blinking white and red, with the countdown sound once), the player's kills, the
// score and level-up pops and the bonus banner, the night look every third game on a map, the
// live leaderboard (panel 103) and, once the match has ended, the result screen. It also owns the
// round's quest checks and the way home (CrossCallBack) that every result screen closes with.
class GamePanel : public engine::Behaviour {
 public:
  static GamePanel* SharedManager();
  // The template: "GamePanel" with "TimeCounter/txtTimeCounter", "txtLast10Sec",
  // "KilledScore/txtKilledScore", "txtScoreIndicator", "txtLevelUp", "txtBonusLevel" and the
  // board-key bar "KeyManagerUI/KeyBar".
  static engine::GameObject& Build(engine::Transform* parent);

  int totalTime = 30;
  bool isTimeCounterEnable = false;
  bool isCountdownSFXPlaying = false;
  int botKilledCount = 0;
  float indicatorAnimOffset = 100.0f;
  float levelUpAnimOffset = 150.0f;

  engine::Handle<engine::GameObject> goTimeCounter, goKilledScore, goLeaderBoard, goGameOver;
  // The night-vision look over the arena (under the HUD's texts), shown by the night look.
  engine::Handle<engine::GameObject> nightVision;
  engine::Handle<engine::Text> txtTimeCounter, txtLast10Sec, txtKilledScore, txtScoreIndicator,
      txtLevelUp, txtBonusLevel;

  void UpdateKilledScore();
  void PlayScoreIndicatorTween();
  void PlayLevelUpTween();
  void PlayBonusTween();
  // The match ended: the clock, the key bar, the kill counter and the large number go.
  void EndHud();
  // Creates the result screen for the match's result (the arena calls it after its result delay),
  // with the live board's final ranking; once per round.
  void LoadGameOver(const BrawlResult& result);
  void UpdateBrawlSharkKillQuest() const;
  void UpdateBrawlLevelCompleteQuest() const;
  void UpdateMatchProgressionData() const;

  // Leaves the arena: "levelUnderWater" + 1, then the home scene (build index 0).
  static void CrossCallBack();
  static std::string GetClockTimeString(int seconds);
  // The night look: "GameCount" at least 1 and divisible by 3.
  static bool IsNightLook(int gameCount);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowTime(int seconds);
  void OnMatchOver(const BrawlResult& result);
  static void SendLevelEvents();
  void LoadNightMode();
  static void HideKeyBar();
  void OpenLeaderBoard();
  engine::Transform* GameCanvas() const;
  // A banner: rises by `rise` over riseSeconds, grows to 1.8 from 0.01 s over growSeconds, fades
  // in from 0.02 s over 0.3 s and out from fadeOutAt over 0.25 s; back to its place when asked.
  void Banner(engine::Text& text, float rise, float riseSeconds, float growSeconds, float fadeOutAt,
              bool backWhenDone);
  static engine::Tween Fade(engine::Text& text, float alpha, float seconds);

  std::shared_ptr<GamePanelPort> port_;
  int shownTime_ = -1000;
  bool gameOverShown_ = false;
  bool scoreHomeKnown_ = false;
  engine::Vector2 scoreHome_;
};

}  // namespace Tidebrawl
