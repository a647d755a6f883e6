/*
 * Times the opening of the duel and settles its result. Start runs one coroutine that shows the
 * banner and then opens the fight through startGame, which both fighters check before they act.
 * Lose and Win close it again through IsGameOver, and whichever comes first decides.
 */
#include "src/modes/runner/fishrun/boss/FightManager.h"

#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"

namespace Quakestride {

FightManager* FightManager::Instance() {
  return core::SceneInstance<FightManager>::Get();
}

void FightManager::Awake() {
  if (!core::SceneInstance<FightManager>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void FightManager::OnDestroy() {
  core::SceneInstance<FightManager>::Clear(*this);
}

void FightManager::Start() {
  // The handle is passed as a parameter because the coroutine keeps its parameters, while captures
  // would die with the temporary lambda.
  StartCoroutine([](engine::Handle<FightManager> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kPanelAt);
    if (!self) co_return;
    if (self->_PanelUi) self->_PanelUi->SetActive(true);
    // Waits the remaining 3.2 s, so the fight opens 4.2 s after Start.
    co_await engine::WaitForSeconds(kFightAt - kPanelAt);
    if (!self) co_return;
    self->OnFightStartEvent.Invoke();
    if (self->FightPanel) self->FightPanel->SetActive(true);
    if (UiManager* ui = UiManager::Instance()) ui->ShowFight();
    self->startGame = true;
  }(handle<FightManager>()));
}

void FightManager::Lose() {
  if (IsGameOver) return;
  IsGameOver = true;
  if (UiManager* ui = UiManager::Instance()) ui->HideFight();
  if (EndUi) EndUi->SetActive(true);
}

void FightManager::Win() {
  if (IsGameOver) return;
  // The duel is closed at once, though the win screen follows 1.8 s later; a strike landing in
  // between has no effect.
  IsGameOver = true;
  won = true;
  if (UiManager* ui = UiManager::Instance()) ui->HideFight();
  StartCoroutine([](engine::Handle<FightManager> self) -> engine::Routine {
    co_await engine::WaitForSeconds(1.8f);
    if (!self) co_return;
    if (self->CompleteUI) self->CompleteUI->SetActive(true);
    self->GameEnd();
  }(handle<FightManager>()));
}

}  // namespace Quakestride
