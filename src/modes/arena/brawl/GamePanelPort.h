#pragma once

// What the match asks of the round HUD ("GamePanel", panel 102): the result screen after the end,
// the kill counter, the score pop and the level-up pop. The HUD installs itself in ArenaContext
// while it exists; until then the null HUD answers and nothing is shown.
class GamePanelPort {
 public:
  virtual ~GamePanelPort() = default;
  // Opens the result screen; type 0 win, 1 bonus win, 2 killed. Called once per match, after the
  // result delay.
  virtual void LoadGameOver(int type) = 0;
  // The player killed a bot.
  virtual void UpdateKilledScore() = 0;
  // The player ate a prey.
  virtual void PlayScoreIndicatorTween() = 0;
  // The player grew one step.
  virtual void PlayLevelUpTween() = 0;
};

class NullGamePanel final : public GamePanelPort {
 public:
  void LoadGameOver(int) override {}
  void UpdateKilledScore() override {}
  void PlayScoreIndicatorTween() override {}
  void PlayLevelUpTween() override {}
};
