/*
 * Builds a fixed set of rows and keeps them filled with the top competitors of a match. The
 * competitor list is filled first, then a repeating coroutine rereads the live scores, sorts the
 * list and writes its head into the rows. Each entry holds a handle plus a copy of name and score,
 * so it outlasts the fighter it came from.
 */
#include "src/modes/shooting/brawlshoot/GameLeaderBoardIdle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/brawlshoot/LeaderBoardScore.h"
#include "src/shell/format/ShellUi.h"

namespace {

constexpr engine::Color kRowColor = engine::Color::FromRGBA8(10, 10, 10, 130);
constexpr engine::Color kPlayerRowColor = engine::Color::FromRGBA8(255, 211, 0, 255);

engine::Text* TextOf(engine::GameObject& row, const char* child) {
  // A missing child or text component gives null, which callers check before writing.
  engine::Transform* t = row.transform().Find(child);
  return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

GameLeaderBoardIdle* GameLeaderBoardIdle::Sharedmanager() {
  return core::SceneInstance<GameLeaderBoardIdle>::Get();
}

void GameLeaderBoardIdle::Awake() {
  core::SceneInstance<GameLeaderBoardIdle>::SetFirst(*this);
}

void GameLeaderBoardIdle::OnDestroy() {
  core::SceneInstance<GameLeaderBoardIdle>::Clear(*this);
}

engine::GameObject& GameLeaderBoardIdle::Build(engine::Transform* parent) {
  engine::GameObject& panel = ShellUi::Rect("GameLeaderBoard", parent, {-100, 520}, {420, 290});
  auto& board = panel.AddComponent<GameLeaderBoardIdle>();
  for (int i = 0; i < kRows; ++i) {
    engine::GameObject& row =
        ShellUi::Rect("Row" + std::to_string(i), &panel.transform(), {0, 0}, {400, 50});
    ShellUi::AddImage(row, kRowColor).setRaycastTarget(false);
    // The board only shows: a press on it still moves the creature.
    for (engine::Text* t :
         {&ShellUi::Label("txtPlayerIndex", &row.transform(), {-170, 0}, {50, 50}, "", 32),
          &ShellUi::Label("txtPlayerName", &row.transform(), {-20, 0}, {240, 50}, "", 32),
          &ShellUi::Label("txtPlayerScore", &row.transform(), {155, 0}, {90, 50}, "0", 32)})
      t->setRaycastTarget(false);
    // The handle must be stored before the next call, which looks the row up by index without a
    // range check.
    board.arrLeaderBoardEntry.push_back(row.handle<engine::GameObject>());
    board.UpdateLeaderBoardIndex(i);
  }
  return panel;
}

void GameLeaderBoardIdle::InitPlayersList(const std::vector<LeaderBoardScore*>& enemies,
                                          LeaderBoardScore* player) {
  playersList.clear();
  std::vector<LeaderBoardScore*> all = enemies;
  all.push_back(player);
  // Null entries are dropped here, since a fighter or the player may come without a score
  // component.
  for (LeaderBoardScore* s : all)
    if (s) playersList.push_back({s->handle<LeaderBoardScore>(), s->name, s->Score, s->isBot});
}

void GameLeaderBoardIdle::startRefresh() {
  StartCoroutine(UpdateLeaderboardRoutine());
}

engine::Routine GameLeaderBoardIdle::UpdateLeaderboardRoutine() {
  for (;;) {
    // The wait comes first, so the rows keep their built content for the first 0.2 s.
    co_await engine::WaitForSeconds(kRefresh);
    RefreshLeaderboardUI();
  }
}

bool GameLeaderBoardIdle::SortByScore(const Competitor& p1, const Competitor& p2) {
  // Higher scores come first. The comparison is strict, as std::sort requires, so equal scores
  // count as equivalent and may land in either order.
  return p2.lastScore < p1.lastScore;
}

void GameLeaderBoardIdle::RefreshLeaderboardUI() {
  // A competitor whose handle no longer resolves keeps its last score and still takes part in the
  // sort.
  for (Competitor& c : playersList)
    if (LeaderBoardScore* s = c.score.get()) c.lastScore = s->Score;
  std::sort(playersList.begin(), playersList.end(), SortByScore);
  for (int i = 0; i < kRows; ++i) {
    if (i >= static_cast<int>(playersList.size())) {
      // A score of -1 is the signal to hide the row: with three competitors, rows 3 and 4 go dark.
      SetUpEntry(i, "", -1);
      continue;
    }
    const Competitor& c = playersList[static_cast<std::size_t>(i)];
    // This is a zero-based position, while the number shown in the row is one higher.
    if (!c.isBot) PlayerIndex = i;
    SetUpEntry(i, c.name, c.lastScore);
  }
}

void GameLeaderBoardIdle::SetUpEntry(int index, const std::string& playerName, int score) {
  if (index < 0 || index >= static_cast<int>(arrLeaderBoardEntry.size())) return;
  engine::GameObject* row = arrLeaderBoardEntry[static_cast<std::size_t>(index)].get();
  if (!row) return;
  // The row is switched on again here too, so one hidden earlier returns once it has a competitor.
  // A score of 0 still shows.
  row->SetActive(score >= 0);
  if (score < 0) return;
  // The highlight depends on the displayed name, not on isBot, so the player's score holder must
  // carry exactly this name.
  const bool player = playerName == kPlayerName;
  if (auto* bg = row->GetComponent<engine::Image>())
    bg->setColor(player ? kPlayerRowColor : kRowColor);
  const engine::Color ink = player ? engine::Color::black() : engine::Color::white();
  for (const char* child : {"txtPlayerIndex", "txtPlayerName", "txtPlayerScore"})
    if (engine::Text* t = TextOf(*row, child)) t->setColor(ink);
  if (engine::Text* t = TextOf(*row, "txtPlayerName")) t->setText(playerName);
  if (engine::Text* t = TextOf(*row, "txtPlayerScore")) t->setText(std::to_string(score));
}

void GameLeaderBoardIdle::UpdateLeaderBoardIndex(int index) {
  engine::GameObject* row = arrLeaderBoardEntry[static_cast<std::size_t>(index)].get();
  if (!row) return;
  if (engine::Text* t = TextOf(*row, "txtPlayerIndex")) t->setText(std::to_string(index + 1));
  // Rows are 50 high and 55 apart, which leaves a gap of 5. Index 0 sits at 110, index 2 at 0 and
  // index 4 at -110, centred on the panel.
  engine::RectTransform::Of(*row).setAnchoredPosition(
      {-100.0f, 110.0f - 55.0f * static_cast<float>(index)});
}
