/*
 * Builds one ranking row and fills it in two looks, one for the running round and one for its end.
 * Both looks compare the name with the highlighted one and then set background, name and score;
 * the rank number and the row's place are set apart from them, by SetPlayerIndex.
 */
#include "src/modes/arena/brawl/screens/LeaderboardEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"

namespace Tidebrawl {

// The row starts at (0, 0) without a rank; SetPlayerIndex has to give it both. The name label is a
// child of the background, while rank and score hang on the row itself.
engine::GameObject& LeaderboardEntry::Build(engine::Transform* parent, int index) {
  engine::GameObject& row = ShellUi::Rect("Row" + std::to_string(index), parent, {0, 0}, {400, 50});
  auto& entry = row.AddComponent<LeaderboardEntry>();
  engine::GameObject& bg = ShellUi::Rect("Background", &row.transform(), {0, 0}, {400, 50});
  entry.background = ShellUi::AddImage(bg, defaultColor).handle<engine::Image>();
  entry.background->setRaycastTarget(false);
  entry.txtPlayerName =
      ShellUi::Label("txtPlayerName", &bg.transform(), {-10, 0}, {240, 50}, "", 32)
          .handle<engine::Text>();
  entry.txtPlayerIndex =
      ShellUi::Label("txtPlayerIndex", &row.transform(), {-170, 0}, {50, 50}, "", 32)
          .handle<engine::Text>();
  entry.txtPlayerScore =
      ShellUi::Label("txtPlayerScore", &row.transform(), {155, 0}, {90, 50}, "0", 32)
          .handle<engine::Text>();
  for (auto* t :
       {entry.txtPlayerName.get(), entry.txtPlayerIndex.get(), entry.txtPlayerScore.get()})
    t->setColor(engine::Color::white());
  return row;
}

// The index counts from 0: index 2 shows "3" and puts the row at y = 110 - 110 = 0, with 55 units
// from row to row.
void LeaderboardEntry::SetPlayerIndex(int index) {
  if (auto* t = txtPlayerIndex.get()) t->setText(std::to_string(index + 1));
  engine::RectTransform::Of(gameObject())
      .setAnchoredPosition({-100.0f, 110.0f - 55.0f * static_cast<float>(index)});
}

void LeaderboardEntry::SetUpEntry(const std::string& playerName, int score) {
  const bool highlighted = playerName == kHighlightedName;
  if (auto* bg = background.get()) bg->setColor(highlighted ? selectedColor : defaultColor);
  if (auto* t = txtPlayerName.get()) {
    t->setText(playerName);
    // Black text reads on the bright highlight colour, white on the dark default one.
    t->setColor(highlighted ? engine::Color::black() : engine::Color::white());
  }
  if (auto* t = txtPlayerScore.get()) t->setText(std::to_string(score));
}

void LeaderboardEntry::GameEndSetUpEntry(const std::string& playerName, int score) {
  const bool highlighted = playerName == kHighlightedName;
  if (auto* bg = background.get())
    bg->setColor(highlighted ? engine::Color::FromRGBA8(255, 235, 4) : engine::Color::white());
  if (auto* t = txtPlayerName.get()) {
    t->setText(playerName);
    // Both end-of-round backgrounds are light, so the name is black on either.
    t->setColor(engine::Color::black());
    if (highlighted) t->setFontSize(80);
  }
  if (auto* t = txtPlayerScore.get()) t->setText(std::to_string(score));
}

}  // namespace Tidebrawl
