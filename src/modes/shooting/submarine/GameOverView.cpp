#include "src/modes/shooting/submarine/GameOverView.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"

namespace Dunetrail {

namespace {
// Session activity is reported for a player's first games only.
constexpr int kActivityGames = 15;
}  // namespace

void GameOverView::OnEnable() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->isGameOver) return;
  const bool win = manager->resultType == ResultType::SUCCEED;
  if (engine::Text* text = gameOverText.get()) {
    text->setText(win ? "BUSTED!" : "WASTED!");
    if (!win) engine::RectTransform::Of(text->gameObject()).setAnchoredPosition({0, 0});
  }
  ReportChaseEnd(win);
}

void GameOverView::ReportChaseEnd(bool win) {
  if (reported_) return;
  reported_ = true;
  // Reported under the chase's own name, counted among all games played (the counters as they
  // were before this game).
  auto& services = SubmarineContext::Current().services();
  services.SendBattleStatus(0, win ? 1 : 0, win ? 0 : 1, kGameName, GameType::Regular);
  const int games = engine::PlayerPrefs::GetInt(kTotalGameCountKey, 1);
  if (games <= kActivityGames)
    services.SendUserActivity((win ? "BattleWin_" : "Battleloose_") + std::to_string(games));
  engine::PlayerPrefs::SetInt(kTotalGameCountKey, games + 1);
}

}  // namespace Dunetrail
