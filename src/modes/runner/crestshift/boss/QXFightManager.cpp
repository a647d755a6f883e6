/*
 * Keeps the duel's timetable and its outcome. Start shows the intro and later calls StartGame,
 * which opens the fight; the two fighters read startGame and IsGameOver before they act, and
 * report the end through Win or Lose. Whichever comes first sets IsGameOver and the other then
 * returns at once. Delayed steps run as coroutines that hold handles and test them after each
 * wait.
 */
#include "src/modes/runner/crestshift/boss/QXFightManager.h"

#include <array>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"

namespace Quakestride {

namespace {
constexpr std::array<const char*, 4> kPraise{"WOW", "AWESOME", "NICE", "PERFECT"};

void Show(const engine::Handle<engine::GameObject>& h, bool shown) {
  if (h) h->SetActive(shown);
}
}  // namespace

QXFightManager* QXFightManager::Instance() {
  return core::SceneInstance<QXFightManager>::Get();
}

void QXFightManager::Awake() {
  // The first manager of the scene stays the instance; a later one removes its own object.
  if (!core::SceneInstance<QXFightManager>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void QXFightManager::OnDestroy() {
  core::SceneInstance<QXFightManager>::Clear(*this);
}

void QXFightManager::Start() {
  // The handle is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while captures live in the lambda object, which is gone after this statement.
  StartCoroutine([](engine::Handle<QXFightManager> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kPanelAt);
    if (!self) co_return;
    Show(self->_PanelUi, true);
    // Waits only for the rest, 4.2 - 1 = 3.2 s, so kFightAt counts from Start.
    co_await engine::WaitForSeconds(kFightAt - kPanelAt);
    if (self) self->StartGame();
  }(handle<QXFightManager>()));
}

void QXFightManager::StartGame() {
  if (startGame || IsGameOver) return;
  OnFightStartEvent.Invoke();
  Show(FightPanel, true);
  Show(TapFastPanel, true);
  startGame = true;
}

void QXFightManager::Win() {
  if (IsGameOver) return;
  // Set before the 1.5 s wait, so a strike still under way finds the duel over.
  IsGameOver = true;
  won = true;
  Show(FightPanel, false);
  Show(TapFastPanel, false);
  Show(FinishHim, false);
  StartCoroutine([](engine::Handle<QXFightManager> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kWinPanelAfter);
    if (!self) co_return;
    Show(self->CompleteUI, true);
    self->OnFightEndEvent.Invoke();
  }(handle<QXFightManager>()));
}

void QXFightManager::Lose() {
  if (IsGameOver) return;
  IsGameOver = true;
  Show(FightPanel, false);
  Show(TapFastPanel, false);
  Show(FinishHim, false);
  Show(EndUi, true);
}

void QXFightManager::EnableTextRoutine() {
  if (!PopUpText) return;
  PopUpText->setText(
      kPraise[static_cast<std::size_t>(engine::Process::Current().random().Range(0, 4))]);
  PopUpText->gameObject().SetActive(true);
  // Numbers the words so that an old timer can't hide a newer one. With taps at 0 s and 0.6 s, the
  // first timer wakes at 0.8 s, sees number 2 instead of 1 and leaves the word up until 1.4 s.
  const int shown = ++praise_;
  StartCoroutine([](engine::Handle<QXFightManager> self, int which) -> engine::Routine {
    co_await engine::WaitForSeconds(0.8f);
    if (self && self->praise_ == which && self->PopUpText)
      self->PopUpText->gameObject().SetActive(false);
  }(handle<QXFightManager>(), shown));
}

void QXFightManager::Blink() {
  if (!EnemyBlink) return;
  EnemyBlink->setColor(engine::Color::white());
  StartCoroutine([](engine::Handle<engine::Image> image) -> engine::Routine {
    co_await engine::NextFrame();
    if (image) image->setColor(engine::Color::FromRGBA8(230, 60, 60));
  }(EnemyBlink));
}

}  // namespace Quakestride
