/*
 * Builds one row of the final ranking and later fills it for a ranked creature. Build creates the
 * child objects and keeps handles to them; AssignMyValues then writes the texts and colours and
 * lays the row out from the width that BrawlRewardRules gives for the rank. The positions and
 * sizes Build gives the background, name and score box are therefore only starting values. Both
 * methods take a 0-based rank, while the rank field holds the 1-based one.
 */
#include "src/modes/arena/brawl/screens/GameOverLeaderboardEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/brawl/screens/BrawlRewardRules.h"
#include "src/shell/format/ShellUi.h"

namespace Tidebrawl {

engine::GameObject& GameOverLeaderboardEntry::Build(engine::Transform* parent, int rank) {
  engine::GameObject& row =
      ShellUi::Rect("Rank" + std::to_string(rank + 1), parent, {0, 0}, {600, 60});
  auto& entry = row.AddComponent<GameOverLeaderboardEntry>();
  engine::GameObject& bg = ShellUi::Rect("imgBackground", &row.transform(), {0, 0}, {350, 60});
  entry.imgBackground = ShellUi::AddImage(bg, engine::Color::white()).handle<engine::Image>();
  entry.imgBackground->setRaycastTarget(false);
  entry.txtRankTitle =
      ShellUi::Label("txtRankTitle", &row.transform(), {-250, 0}, {100, 60}, "", 36)
          .handle<engine::Text>();
  entry.txtName = ShellUi::Label("txtName", &row.transform(), {-40, 0}, {300, 60}, "", 36)
                      .handle<engine::Text>();
  engine::GameObject& bar = ShellUi::Rect("ScoreBar", &row.transform(), {0, 0}, {140, 56});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(40, 40, 60, 200)).setRaycastTarget(false);
  entry.goScoreBar = bar.handle<engine::GameObject>();
  entry.txtCoin = ShellUi::Label("txtCoin", &bar.transform(), {0, 0}, {140, 56}, "0", 34)
                      .handle<engine::Text>();
  entry.txtCoin->setColor(engine::Color::white());
  return row;
}

void GameOverLeaderboardEntry::AssignMyValues(int rank0, const Player& player) {
  const int n = rank0 + 1;
  rank = n;
  // Rows stack downwards 60 units apart, the row height: rank 1 lands at y 310 and rank 5 at y 70.
  engine::RectTransform::Of(gameObject())
      .setAnchoredPosition({30.0f, 370.0f - 60.0f * static_cast<float>(n)});
  const BrawlRewardRules::RowLook look = BrawlRewardRules::RowLookFor(n);
  // The row's left edge is the rank title; the background grows to the right with the rank.
  const float left = -200.0f;
  if (auto* bg = imgBackground.get()) {
    bg->setColor(player.isPlayer ? engine::Color::FromRGBA8(255, 235, 4) : engine::Color::white());
    auto& rect = engine::RectTransform::Of(bg->gameObject());
    // Growing the width alone would spread the image to both sides, so the centre moves by half
    // the width. A width of 350 puts it at -25, which keeps the left edge at -200.
    rect.setSizeDelta({look.width, 60});
    rect.setAnchoredPosition({left + look.width / 2, 0});
  }
  if (auto* t = txtRankTitle.get()) {
    t->setText(look.label);
    t->setColor(look.colour);
  }
  // The score box sits at the background's right end; the name fills the room left of it.
  constexpr float kBarWidth = 140.0f;
  constexpr float kGap = 10.0f;
  // With a width of 350 the score box is centred at 80 and spans 10 to 150, flush with the
  // background's right edge.
  const float barCentre = left + look.width - kBarWidth / 2;
  if (auto* t = txtName.get()) {
    t->setText(player.name);
    t->setColor(look.colour);
    // For the same width the name runs from -190 to 0: 190 wide, centred at -95.
    const float nameLeft = left + kGap;
    const float nameRight = barCentre - kBarWidth / 2 - kGap;
    auto& rect = engine::RectTransform::Of(t->gameObject());
    rect.setSizeDelta({nameRight - nameLeft, 60});
    rect.setAnchoredPosition({(nameLeft + nameRight) / 2, 0});
  }
  if (auto* bar = goScoreBar.get())
    engine::RectTransform::Of(*bar).setAnchoredPosition({barCentre, 0});
  if (auto* t = txtCoin.get()) t->setText(std::to_string(player.score));
}

}  // namespace Tidebrawl
