#pragma once

namespace Tidebrawl {

struct BrawlResult;

// What the match asks of the round HUD ("GamePanel", panel 102): the result screen after the end,
// the kill counter, the score pop and the level-up pop. The HUD installs itself in ArenaContext
// while it exists; until then the null HUD answers and nothing is shown.
class GamePanelPort {
 public:
  virtual ~GamePanelPort() = default;
  // Opens the result screen for the match's result (its panelType: 0 win, 1 bonus win, 2 killed).
  // Called once per match, after the result delay.
  virtual void LoadGameOver(const BrawlResult& result) = 0;
  // The player killed a bot.
  virtual void UpdateKilledScore() = 0;
  // The player ate a prey.
  virtual void PlayScoreIndicatorTween() = 0;
  // The player grew one step.
  virtual void PlayLevelUpTween() = 0;
};

class NullGamePanel final : public GamePanelPort {
 public:
  void LoadGameOver(const BrawlResult&) override {}
  void UpdateKilledScore() override {}
  void PlayScoreIndicatorTween() override {}
  void PlayLevelUpTween() override {}
};

}  // namespace Tidebrawl
