/*
 * Shows a plain match HUD and takes the match's panel calls. Build makes the text lines, and Awake
 * installs a small forwarding port in the arena context and starts the board coroutine. From then
 * on the HUD polls the game manager: the clock and score every frame, the board and the crown
 * every 0.2 s. OnDestroy takes the port out again.
 */
#include "src/modes/arena/brawl/BrawlHudPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/FXObjectPooler.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/GamePanelPort.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/RoundTimer.h"

namespace Tidebrawl {

namespace {

// Forwards the match's HUD calls to the placeholder while it lives.
class PlaceholderPanel final : public GamePanelPort {
 public:
  explicit PlaceholderPanel(engine::Handle<BrawlHudPlaceholder> hud) : hud_(std::move(hud)) {}
  void LoadGameOver(const BrawlResult& result) override {
    if (hud_) hud_->ShowResult(result.panelType);
  }
  void UpdateKilledScore() override {
    if (hud_) ++hud_->kills;
  }
  // This HUD has no animations, so the tween calls do nothing.
  void PlayScoreIndicatorTween() override {}
  void PlayLevelUpTween() override {}

 private:
  engine::Handle<BrawlHudPlaceholder> hud_;
};

// The anchor also serves as the pivot, so a line hangs from the same point of its own box as of
// the parent. A left line is moved 30 in and a right line -30, which leaves a margin on either
// side; a negative y moves down from a top anchor.
engine::Text& Line(const char* name, engine::Transform* parent, float y, int size,
                   engine::Vector2 anchor) {
  engine::Text& t = engine::UiFactory::CreateText(name, parent, "", size, {1000, 90});
  auto& rect = engine::RectTransform::Of(t.gameObject());
  rect.setAnchors(anchor, anchor);
  rect.setPivot(anchor);
  rect.setAnchoredPosition({anchor.x < 0.5f ? 30.0f : -30.0f, y});
  return t;
}

}  // namespace

engine::GameObject& BrawlHudPlaceholder::Build(engine::Transform* parent) {
  engine::GameObject& panel = engine::UiFactory::CreateElement("GamePanel", parent);
  engine::RectTransform::Of(panel).Stretch();
  // The text handles are filled in only after the component is added, so the methods that write to
  // them check them first.
  auto& hud = panel.AddComponent<BrawlHudPlaceholder>();
  hud.clockText = Line("Clock", &panel.transform(), -40, 64, {0.5f, 1}).handle<engine::Text>();
  hud.scoreText = Line("Score", &panel.transform(), -130, 44, {0, 1}).handle<engine::Text>();
  hud.boardText = Line("Board", &panel.transform(), -200, 34, {1, 1}).handle<engine::Text>();
  // The board holds up to five lines, too many for the 90 high box that Line gives.
  engine::RectTransform::Of(hud.boardText->gameObject()).setSizeDelta({420, 320});
  hud.resultText = Line("Result", &panel.transform(), 0, 80, {0.5f, 0.5f}).handle<engine::Text>();
  return panel;
}

void BrawlHudPlaceholder::Awake() {
  // The port is kept as a member so that OnDestroy can tell whether the installed panel is still
  // this one.
  port_ = std::make_shared<PlaceholderPanel>(handle<BrawlHudPlaceholder>());
  ArenaContext::Current().SetGamePanel(port_);
  StartCoroutine(RefreshBoard());
}

void BrawlHudPlaceholder::OnDestroy() {
  auto& ctx = ArenaContext::Current();
  // Another panel may have been installed since; clearing without this check would remove that
  // one.
  if (&ctx.gamePanel() == port_.get()) ctx.SetGamePanel(nullptr);
}

void BrawlHudPlaceholder::Update() {
  auto* manager = Tidebrawl::GameManager::Instance();
  if (!manager) return;
  // The lines are written again only when what they show changed.
  engine::Text* clock = clockText.get();
  if (clock && manager->roundTimer) {
    // The text object is part of the comparison, so a new one is written even when the values are
    // the same. The initial null never equals a live text, which guarantees the first write.
    const Shown now{clock, manager->roundTimer->totalTime, 0, 0};
    if (now != shownClock_)
      clock->setText(RoundTimer::GetClockTimeString(manager->roundTimer->totalTime));
    shownClock_ = now;
  }
  engine::Text* score = scoreText.get();
  if (PlayerController* p = manager->player(); p && score) {
    const Shown now{score, p->score, p->level, p->humanKillCount};
    if (now != shownScore_)
      score->setText("Score " + std::to_string(p->score) + "  Lvl. " + std::to_string(p->level) +
                     "  Eaten " + std::to_string(p->humanKillCount));
    shownScore_ = now;
  }
}

engine::Routine BrawlHudPlaceholder::RefreshBoard() {
  while (true) {
    // The wait has to come before the checks: continue returns here, and without a wait the loop
    // would spin without ever yielding.
    co_await engine::WaitForSeconds(0.2f);
    auto* manager = Tidebrawl::GameManager::Instance();
    if (!manager || !manager->isGameStarted) continue;
    const auto ranking = manager->RankedCreatures();
    std::string text;
    for (std::size_t i = 0; i < ranking.size() && i < 5; ++i)
      text += std::to_string(i + 1) + ". " + GameManager::RankName(*ranking[i]) + "  " +
              std::to_string(ranking[i]->score) + "\n";
    if (boardText) boardText->setText(text);
    // After game over the crown stays as it was; during play an empty ranking passes null.
    if (auto* pooler = FXObjectPooler::Instance(); pooler && !manager->isGameOver)
      pooler->SetCrownPosition(ranking.empty() ? nullptr : ranking.front());
  }
}

void BrawlHudPlaceholder::ShowResult(int type) {
  // Only type 2 means killed; the win and the bonus win share one text.
  if (resultText) resultText->setText(type == 2 ? "Killed in Action" : "Victory");
}

}  // namespace Tidebrawl
