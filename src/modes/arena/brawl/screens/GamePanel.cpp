/*
 * Drives the HUD of one round, from the first clock text to the result screen. Build creates the
 * objects, Awake registers the HUD with the arena through a port, and Update copies the round
 * timer's value to the screen whenever the second changes. The match calls back through the port
 * for kills and pops, and through the manager's onGameOver list when the round ends. OnMatchOver
 * then takes the HUD down and advances the level, and LoadGameOver later puts up the result screen
 * with the live board's ranking. Port, listener and tweens hold handles instead of pointers, so a
 * late call after the HUD is destroyed does nothing.
 */
#include "src/modes/arena/brawl/screens/GamePanel.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteIcons.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/quests/QuestData.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlResult.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/GamePanelPort.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/RoundTimer.h"
#include "src/modes/arena/brawl/screens/GameLeaderBoard.h"
#include "src/modes/arena/brawl/screens/PanelGameOver.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/keys/KeyManagerUI.h"
#include "src/shop/rewards/RewardTweens.h"

namespace Tidebrawl {

namespace {

constexpr int kQuestSharkKill = 103;
constexpr int kQuestHumanKill = 104;
constexpr int kQuestLevelComplete = 106;
constexpr int kLevelEventsUpTo = 10;
constexpr engine::Color kNightLight{0.35f, 0.5f, 0.6f, 1};

// The match's HUD calls, forwarded to the HUD while it lives.
class HudPort final : public GamePanelPort {
 public:
  explicit HudPort(engine::Handle<GamePanel> hud) : hud_(std::move(hud)) {}
  void LoadGameOver(const BrawlResult& result) override {
    if (auto* h = hud_.get()) h->LoadGameOver(result);
  }
  void UpdateKilledScore() override {
    if (auto* h = hud_.get()) h->UpdateKilledScore();
  }
  void PlayScoreIndicatorTween() override {
    if (auto* h = hud_.get()) h->PlayScoreIndicatorTween();
  }
  void PlayLevelUpTween() override {
    if (auto* h = hud_.get()) h->PlayLevelUpTween();
  }

 private:
  engine::Handle<GamePanel> hud_;
};

engine::Text& HudText(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                      engine::Vector2 size, const std::string& text, int fontSize) {
  engine::Text& t = ShellUi::Label(name, parent, at, size, text, fontSize);
  t.setColor(engine::Color::white());
  return t;
}

}  // namespace

GamePanel* GamePanel::SharedManager() {
  return core::SceneInstance<GamePanel>::Get();
}

engine::GameObject& GamePanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("GamePanel", parent);
  auto& hud = root.AddComponent<GamePanel>();
  // The tint is created before the texts so that it lies under them, and it ignores raycasts
  // because it covers the whole screen and would otherwise take the taps.
  engine::GameObject& night = ShellUi::Fill("NightVision", &root.transform());
  ShellUi::AddImage(night, engine::Color::FromRGBA8(20, 110, 60, 80)).setRaycastTarget(false);
  night.SetActive(false);
  hud.nightVision = night.handle<engine::GameObject>();
  engine::GameObject& timer = ShellUi::Rect("TimeCounter", &root.transform(), {0, 860}, {360, 120});
  ShellUi::AddImage(timer, engine::Color::FromRGBA8(0, 0, 0, 120)).setRaycastTarget(false);
  hud.goTimeCounter = timer.handle<engine::GameObject>();
  hud.txtTimeCounter =
      HudText("txtTimeCounter", &timer.transform(), {0, 0}, {340, 110}, "00:30", 72)
          .handle<engine::Text>();
  hud.txtLast10Sec = HudText("txtLast10Sec", &root.transform(), {0, 300}, {400, 300}, "10", 240)
                         .handle<engine::Text>();
  // Stays inactive until ShowTime gets a value of ten or less.
  hud.txtLast10Sec->gameObject().SetActive(false);
  engine::GameObject& kills =
      ShellUi::Rect("KilledScore", &root.transform(), {-400, 860}, {220, 110});
  ShellUi::AddImage(kills, engine::Color::FromRGBA8(0, 0, 0, 120)).setRaycastTarget(false);
  hud.goKilledScore = kills.handle<engine::GameObject>();
  HudText("Label", &kills.transform(), {-50, 0}, {100, 100}, "K", 50);
  hud.txtKilledScore = HudText("txtKilledScore", &kills.transform(), {40, 0}, {120, 100}, "0", 60)
                           .handle<engine::Text>();
  hud.txtScoreIndicator =
      HudText("txtScoreIndicator", &root.transform(), {0, 120}, {300, 90}, "+1", 64)
          .handle<engine::Text>();
  // The pops are hidden by alpha and stay active, so their tweens only have to fade them in and
  // out.
  hud.txtScoreIndicator->setAlpha(0);
  hud.txtLevelUp = HudText("txtLevelUp", &root.transform(), {0, 200}, {600, 120}, "Level Up", 80)
                       .handle<engine::Text>();
  hud.txtLevelUp->setAlpha(0);
  hud.txtBonusLevel =
      HudText("txtBonusLevel", &root.transform(), {0, 400}, {800, 140}, "Bonus Level", 90)
          .handle<engine::Text>();
  hud.txtBonusLevel->setColor(engine::Color::FromRGBA8(255, 211, 0, 0));
  // The board-key bar: the player's keys, where a key picked up in the arena flies to.
  // It sits on the left under the kill counter, clear of the live leaderboard on the right.
  engine::GameObject& keys = KeyManagerUI::Build(&root.transform());
  engine::RectTransform::Of(keys).setAnchoredPosition({-770, 40});
  // The bar is only a display here, so its images must not take taps meant for the arena.
  for (auto* image : keys.GetComponentsInChildren<engine::Image>(true))
    image->setRaycastTarget(false);
  if (engine::Transform* icon = keys.transform().Find("KeyBar/KeyIcon"))
    if (auto* image = icon->gameObject().GetComponent<engine::Image>()) {
      image->setColor(engine::Color::white());
      image->setSprite(engine::SpriteIcons::kKeys);
    }
  return root;
}

void GamePanel::Awake() {
  core::SceneInstance<GamePanel>::Set(*this);
  // The context gets the port and not the panel itself, so the match code can keep calling it
  // without knowing whether the HUD still exists.
  port_ = std::make_shared<HudPort>(handle<GamePanel>());
  ArenaContext::Current().SetGamePanel(port_);
  if (auto* manager = Tidebrawl::GameManager::Instance())
    manager->onGameOver.push_back([hud = handle<GamePanel>()](const BrawlResult& result) {
      if (auto* h = hud.get()) h->OnMatchOver(result);
    });
}

void GamePanel::OnDestroy() {
  auto& ctx = ArenaContext::Current();
  // The context's port is cleared only while it is still this HUD's own. If another HUD has
  // registered in the meantime, its port stays in place.
  if (&ctx.gamePanel() == port_.get()) ctx.SetGamePanel(nullptr);
  core::SceneInstance<GamePanel>::Clear(*this);
}

void GamePanel::Start() {
  isTimeCounterEnable = true;
  auto* manager = Tidebrawl::GameManager::Instance();
  // The arena's round timer counts; the HUD shows it (its first step has run: 00:29).
  totalTime = manager && manager->roundTimer ? manager->roundTimer->totalTime
                                             : RoundTimer::kDefaultRoundSeconds;
  // Shows the clock at once instead of waiting for Update, which acts only on a changed second.
  // Without a manager or a round timer the default round length is shown and stays, since Update
  // returns early in that case.
  ShowTime(totalTime);
  if (auto* t = txtKilledScore.get()) t->setText("0");
  if (auto* t = txtLast10Sec.get()) t->setText("10");
  OpenLeaderBoard();
  if (auto* t = txtLevelUp.get())
    t->setText(LocalizationManager::GetInstance().getLocalizedString("Level Up"));
  if (manager && manager->gameType == GameType::Bonus) PlayBonusTween();
  if (IsNightLook(engine::PlayerPrefs::GetInt("GameCount", 0))) LoadNightMode();
  // No key lies in the arena this match: no key bar either.
  if (manager && !manager->HasKey()) HideKeyBar();
  if (AppDelegate::GetCurrentBrawlLevel() == 1)
    ArenaContext::Current().services().SendProgressionOnce("first_brawl_start");
}

void GamePanel::Update() {
  // EndHud clears this flag, which freezes the clock even if the round timer goes on counting.
  if (!isTimeCounterEnable) return;
  auto* manager = Tidebrawl::GameManager::Instance();
  if (!manager || !manager->roundTimer) return;
  totalTime = manager->roundTimer->totalTime;
  // Texts are written once a second and not every frame. shownTime_ starts at -1000, a value no
  // running clock shows, and negative timer values are ignored so that the clock ends at 00:00.
  if (totalTime != shownTime_ && totalTime >= 0) ShowTime(totalTime);
}

void GamePanel::ShowTime(int seconds) {
  shownTime_ = seconds;
  if (auto* t = txtTimeCounter.get()) t->setText(GetClockTimeString(seconds));
  // Above ten seconds only the small clock changes. From ten down the large number, the sound and
  // the blinking are added.
  if (seconds > 10) return;
  // The flag is not cleared again in this class, so the sound starts on the first value of ten or
  // less and the following seconds do not restart it. A timer that skips 10 and arrives at 9 still
  // starts it.
  if (!isCountdownSFXPlaying) {
    isCountdownSFXPlaying = true;
    SoundManager::PlayShared(&SoundManager::CountdownSFX);
  }
  if (auto* t = txtLast10Sec.get()) {
    t->gameObject().SetActive(true);
    t->setText(std::to_string(seconds));
  }
  // Odd seconds are white and even ones red: 10 is red, 9 white, 8 red, down to a red 0.
  if (auto* t = txtTimeCounter.get())
    t->setColor(seconds % 2 == 1 ? engine::Color::white() : engine::Color::red());
}

// Runs at the moment the match ends, ahead of LoadGameOver, so the clock is gone while the arena
// still waits to show the result.
void GamePanel::OnMatchOver(const BrawlResult& result) {
  EndHud();
  // Only a round that ran out of time counts as a completed level. With another result the level
  // number stays and the same level is played again.
  if (result.resultType == ResultType::TimeOver) SendLevelEvents();
}

void GamePanel::SendLevelEvents() {
  const int n = AppDelegate::GetCurrentBrawlLevel();
  Tovrik::ModeServices& services = ArenaContext::Current().services();
  // The progression event stops after level 10, the analytics event goes on: level 10 sends both,
  // level 11 only "BrawlLevel_11".
  if (n <= kLevelEventsUpTo) services.SendProgressionOnce("Brawl_Complete_" + std::to_string(n));
  services.LogAnalyticsEvent("BrawlLevel_" + std::to_string(n));
  // The level advances last because both event names carry the number of the level just finished.
  AppDelegate::SetCurrentBrawlLevel(n + 1);
}

void GamePanel::HideKeyBar() {
  // The callback is optional; with none set, the key bar stays as it is.
  if (const auto& hide = ArenaContext::Current().hideKeyBar) hide();
}

// Called by OnMatchOver and again by LoadGameOver, so what it does has to bear repeating. The
// second call also covers a result screen that is loaded without a match-over event before it.
void GamePanel::EndHud() {
  isTimeCounterEnable = false;
  HideKeyBar();
  if (auto* g = goTimeCounter.get()) g->SetActive(false);
  if (auto* g = goKilledScore.get()) g->SetActive(false);
  if (auto* t = txtLast10Sec.get()) t->gameObject().SetActive(false);
}

void GamePanel::LoadGameOver(const BrawlResult& result) {
  if (gameOverShown_) return;
  // Set before anything is built, so a repeated call cannot stack a second result screen on the
  // first.
  gameOverShown_ = true;
  EndHud();
  // The incoming result is const, so its ranking is replaced in a copy. If there is no live board,
  // the ranking that came with the result is shown.
  BrawlResult shown = result;
  if (GameLeaderBoard* board =
          goLeaderBoard ? goLeaderBoard->GetComponent<GameLeaderBoard>() : nullptr) {
    // The live board's last order is the final one; hidden, it stops refreshing.
    board->RefreshLeaderboardUI();
    // Has to follow the refresh: Ranking returns the board's current order, which could otherwise
    // be up to one refresh interval old and miss the last points.
    shown.ranking = board->Ranking();
  }
  if (goLeaderBoard) goLeaderBoard->SetActive(false);
  engine::GameObject& panel = PanelGameOver::Build(GameCanvas());
  goGameOver = panel.handle<engine::GameObject>();
  if (auto* over = panel.GetComponent<PanelGameOver>()) {
    over->hud = handle<GamePanel>();
    over->AssignMyValues(shown);
  }
  ArenaContext::Current().services().SelectCrossPromoMiniAd();
}

engine::Transform* GamePanel::GameCanvas() const {
  // The result screen goes onto the arena's canvas if there is one, else beside the HUD under the
  // HUD's own parent.
  if (engine::Transform* canvas = ArenaContext::Current().brawlServices().GameCanvas())
    return canvas;
  return transform().parent();
}

void GamePanel::OpenLeaderBoard() {
  constexpr int kBoard = PanelId(Panel::tbGameLeaderBoard);
  engine::GameObject* board = nullptr;
  if (UIManager* ui = UIManager::sharedManager()) {
    ui->LoadStorePanel(kBoard);
    board = ui->GetPanel(kBoard);
    // A lookup that answers with the UIManager's own object has found no panel. Keeping it would
    // make LoadGameOver switch off the whole UIManager when it hides the board.
    if (board == &ui->gameObject()) board = nullptr;
  } else {
    // Without a UIManager the board is created straight from the registry, as a sibling of the
    // HUD.
    board = PanelRegistry::Current().Instantiate(kBoard, transform().parent());
  }
  // If no board came up the handle stays empty, and LoadGameOver then skips the refresh and the
  // hiding.
  if (board) goLeaderBoard = board->handle<engine::GameObject>();
}

void GamePanel::UpdateKilledScore() {
  // Besides feeding the text, this count is the number handed to the shark-kill quest check.
  ++botKilledCount;
  if (auto* t = txtKilledScore.get()) t->setText(std::to_string(botKilledCount));
}

void GamePanel::PlayScoreIndicatorTween() {
  // Rewound and played again: from its place, invisible.
  auto* text = txtScoreIndicator.get();
  if (!text) return;
  // Kills in quick succession restart the pop. The old sequence is found through the text set as
  // its target, and without the kill both would write the same alpha and position.
  engine::DOTween::Kill(*text);
  auto& rect = engine::RectTransform::Of(text->gameObject());
  // The resting place is read on the first play only. A pop that was cut short leaves the text
  // partly raised, and reading the position then would let the text climb a little with each quick
  // kill.
  if (!scoreHomeKnown_) {
    scoreHomeKnown_ = true;
    scoreHome_ = rect.anchoredPosition();
  }
  rect.setAnchoredPosition(scoreHome_);
  text->setAlpha(0);
  const auto label = text->handle<engine::Text>();
  const engine::Vector2 home = scoreHome_;
  // Fades in until 0.35 s and out until 0.7 s while the text rises by indicatorAnimOffset, from
  // 0.01 s to 0.71 s. On completion the text returns to its resting place, invisible.
  engine::DOTween::Sequence()
      .Append(Fade(*text, 1, 0.35f))
      .Append(Fade(*text, 0, 0.35f))
      .Insert(0.01f, RewardTweens::MoveAnchored(
                         rect, home + engine::Vector2{0, indicatorAnimOffset}, 0.7f))
      .OnComplete([label, home] {
        if (auto* t = label.get()) {
          t->setAlpha(0);
          engine::RectTransform::Of(t->gameObject()).setAnchoredPosition(home);
        }
      })
      .SetTarget(*text);
}

void GamePanel::PlayLevelUpTween() {
  auto* text = txtLevelUp.get();
  if (!text) return;
  // The fade-out runs from 0.7 s to 0.95 s, so the text is gone before the rise ends at 1 s and
  // the jump back to its place is not seen. It goes back because a creature can level up several
  // times in a round.
  Banner(*text, levelUpAnimOffset, 1.0f, 0.7f, 0.7f, true);
}

void GamePanel::PlayBonusTween() {
  auto* text = txtBonusLevel.get();
  if (!text) return;
  // Slower than the level-up banner, gone at 1.25 s. It is left raised and enlarged, but
  // invisible, because Start plays it just once for a bonus round.
  Banner(*text, levelUpAnimOffset, 1.5f, 1.0f, 1.0f, false);
}

void GamePanel::Banner(engine::Text& text, float rise, float riseSeconds, float growSeconds,
                       float fadeOutAt, bool backWhenDone) {
  // Rise, grow to 1.8 (overshooting), fade in from 0.02 s over 0.3 s, fade out over 0.25 s.
  engine::DOTween::Kill(text);
  auto& rect = engine::RectTransform::Of(text.gameObject());
  const engine::Vector2 home = rect.anchoredPosition();
  text.setAlpha(0);
  const auto label = text.handle<engine::Text>();
  auto seq = engine::DOTween::Sequence();
  // The parts overlap by absolute start times, so the sequence lasts as long as its longest part,
  // which is the rise for both banners.
  seq.Insert(0.0f, RewardTweens::MoveAnchored(rect, home + engine::Vector2{0, rise}, riseSeconds))
      .Insert(0.01f, engine::DOScale(text.transform(), engine::Vector3{1.8f, 1.8f, 1}, growSeconds)
                         .SetEase(engine::Ease::OutBack))
      .Insert(0.02f, Fade(text, 1, 0.3f))
      .Insert(fadeOutAt, Fade(text, 0, 0.25f))
      .SetTarget(text);
  // Place and scale have to be restored by hand; the alpha already ends at 0 through the fade.
  if (backWhenDone)
    seq.OnComplete([label, home] {
      if (auto* t = label.get()) {
        engine::RectTransform::Of(t->gameObject()).setAnchoredPosition(home);
        t->transform().setLocalScale({1, 1, 1});
      }
    });
}

// The getter and setter look the text up through its handle on each step, so a tween that outlives
// the text reads plain white and writes nothing.
engine::Tween GamePanel::Fade(engine::Text& text, float alpha, float seconds) {
  const auto label = text.handle<engine::Text>();
  return engine::DOFade(
      text, [label] { return label ? label->color() : engine::Color::white(); },
      [label](engine::Color c) {
        if (auto* t = label.get()) t->setColor(c);
      },
      alpha, seconds);
}

void GamePanel::LoadNightMode() {
  // The night-vision tint over the whole arena and the light turned low. (Our renderer has next
  // to no ambient light: a black light would hide every creature, so it is only dimmed.)
  if (auto* night = nightVision.get()) night->SetActive(true);
  auto* manager = Tidebrawl::GameManager::Instance();
  // The tint above needs only the HUD's own object and works without a manager; the light and the
  // camera belong to the manager. Each is changed only if present.
  if (!manager) return;
  if (auto* light = manager->directionalLight.get())
    if (auto* l = light->GetComponent<engine::Light>()) l->color = kNightLight;
  if (!manager->gameCamera) return;
  if (auto* camera = manager->gameCamera->GetComponent<engine::Camera>())
    camera->backgroundColor = engine::Color::FromRGBA8(10, 45, 70, 0);
}

void GamePanel::UpdateBrawlSharkKillQuest() const {
  QuestData::CheckQuestCompletion(kQuestSharkKill, botKilledCount, "");
}

void GamePanel::UpdateBrawlLevelCompleteQuest() const {
  QuestData::CheckQuestCompletion(kQuestLevelComplete, 1, "");
}

void GamePanel::UpdateMatchProgressionData() const {
  QuestData::CheckQuestCompletion(kQuestSharkKill, botKilledCount, "");
  auto* manager = Tidebrawl::GameManager::Instance();
  const PlayerController* player = manager ? manager->player() : nullptr;
  // Without a manager or a player the check still runs, with 0 human kills.
  QuestData::CheckQuestCompletion(kQuestHumanKill, player ? player->humanKillCount : 0, "");
}

// Static, so a result screen can go home without a live HUD. The counter is stored before the
// scene change is requested, and a missing value counts as 0, which makes the first visit 1.
void GamePanel::CrossCallBack() {
  engine::PlayerPrefs::SetInt(Constants::levelUnderWater,
                              engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0) + 1);
  ArenaContext::Current().services().GoHome();
}

// Expects 0 to 59 seconds, as the minutes are fixed at "00": 29 gives "00:29" and 9 gives "00:09".
std::string GamePanel::GetClockTimeString(int seconds) {
  const std::string s = std::to_string(seconds);
  return seconds > 9 ? "00:" + s : "00:0" + s;
}

bool GamePanel::IsNightLook(int gameCount) {
  // 0 is divisible by 3 too, so the lower bound keeps a stored or missing count of 0 at the normal
  // look. Counts 3, 6 and 9 are night games.
  return gameCount >= 1 && gameCount % 3 == 0;
}

}  // namespace Tidebrawl
