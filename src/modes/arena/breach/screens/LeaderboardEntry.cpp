/*
 * Builds a leaderboard row and fills it with a name and score, either during the round or on the
 * end screen. Build creates the graphics and stores their handles in the component, which the two
 * set-up methods then write through. Both return without changing anything when the name label is
 * gone.
 */
#include "src/modes/arena/breach/screens/LeaderboardEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"

namespace Reefgulp {

void LeaderboardEntry::SetUpEntry(const std::string& playerName, int score) {
  auto* name = txtPlayerName.get();
  if (!name) return;
  // The colour depends on the text still in the label, so this comparison has to run before
  // setText replaces it.
  if (auto* image = background.get())
    image->setColor(name->text() == kPlayerName ? selectedColor : defaultColor);
  name->setText(playerName);
  if (auto* s = txtPlayerScore.get()) s->setText("x" + std::to_string(score));
}

void LeaderboardEntry::GameEndSetUpEntry(const std::string& playerName, int score) {
  auto* name = txtPlayerName.get();
  if (!name) return;
  // Taken before the name is overwritten, as the colour and size below both depend on the old
  // text.
  const bool player = name->text() == kPlayerName;
  name->setColor(player ? engine::Color::yellow() : engine::Color::white());
  if (player) name->setFontSize(80);
  name->setText(playerName);
  if (auto* s = txtPlayerScore.get()) s->setText(std::to_string(score));
}

// Rows are 48 high and placed 52 apart, leaving a gap of 4: index 3 sits at y = -156. The name
// starts empty, so a new row's first update uses the ordinary colours.
engine::GameObject& LeaderboardEntry::Build(engine::Transform* parent, int index) {
  engine::GameObject& row = ShellUi::Rect("LeaderboardEntry" + std::to_string(index), parent,
                                          {0, -static_cast<float>(index) * 52.0f}, {300, 48});
  auto& image = ShellUi::AddImage(row, engine::Color::FromRGBA8(10, 10, 10, 130));
  engine::Text& name =
      ShellUi::Label("txtPlayerName", &row.transform(), {-40, 0}, {200, 44}, "", 30);
  ShellUi::FitOneLine(name, 18);
  engine::Text& score =
      ShellUi::Label("txtPlayerScore", &row.transform(), {105, 0}, {90, 44}, "x0", 30);
  name.setColor(engine::Color::white());
  score.setColor(engine::Color::white());
  auto& entry = row.AddComponent<LeaderboardEntry>();
  entry.txtPlayerName = name.handle<engine::Text>();
  entry.txtPlayerScore = score.handle<engine::Text>();
  entry.background = image.handle<engine::Image>();
  return row;
}

}  // namespace Reefgulp
