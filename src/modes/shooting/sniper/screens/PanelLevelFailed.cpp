/*
 * Builds the failure panel and offers two ways on: the same mission again, or the next one after a
 * rewarded ad. Start describes the lost mission from the current level and connects the buttons.
 * Restart finishes at once, while the skip waits in SkipAdRunning for the ad's result and returns
 * to Choosing when it fails. Both ways put the game state back to the briefing and end in Reload,
 * which opens the new briefing, rebuilds the player and destroys this panel.
 */
#include "src/modes/shooting/sniper/screens/PanelLevelFailed.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

engine::GameObject& PanelLevelFailed::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelLevelFailed", parent);
  ShellUi::AddImage(root, SniperUi::kPanelColor);
  auto& panel = root.AddComponent<PanelLevelFailed>();
  engine::Transform* r = &root.transform();
  panel.staticMissionFailText =
      SniperUi::Label("staticMissionFailText", r, {0, 620}, {1000, 150}, "", 100)
          .handle<engine::Text>();
  panel.staticMissionFailText->setColor(engine::Color::FromRGBA8(230, 40, 30));
  panel.animalIcon = ShellUi::AddImage(ShellUi::Rect("animalIcon", r, {0, 250}, {360, 360}),
                                       engine::Color::white())
                         .handle<engine::Image>();
  panel.missionFailText =
      SniperUi::Label("missionFailText", r, {0, -60}, {1000, 110}, "", 60).handle<engine::Text>();
  // The sentence contains a product name of varying length, so the label is fitted to one line.
  ShellUi::FitOneLine(*panel.missionFailText, 30);
  engine::Button& restart = SniperUi::Button("btnRestart", r, {0, -380}, {520, 170}, "");
  panel.btnRestart = restart.handle<engine::Button>();
  // The button is built with a blank caption; the handle lets Start put the translated word in.
  panel.txtRestart = SniperUi::CaptionOf(restart);
  panel.btnSkipMission =
      SniperUi::Button("btnSkipMission", r, {0, -620}, {520, 150}, "Skip Mission")
          .handle<engine::Button>();
  return root;
}

void PanelLevelFailed::Start() {
  if (MasterManager* hub = MasterManager::Instance()) manager = hub->handle<MasterManager>();
  if (auto* b = btnRestart.get()) b->onClick.AddListener([this] { RestartCallBack(); });
  if (auto* b = btnSkipMission.get()) {
    b->onClick.AddListener([this] { SkipMissionCallBack(); });
    // Loops without end (-1) and reverses each time: 0.8 seconds down to 0.9 of the size and 0.8
    // back, a pulse of 1.6 seconds.
    engine::DOScale(b->transform(), 0.9f, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  const Level level = LevelManager::CurrentLevelInfo();
  if (auto* icon = animalIcon.get())
    icon->setSprite(ResourceUtility::GetRoundIcon(level.selectedAnimalId));
  // Both the product and its name may be missing, and the name is then left out of the text. With
  // 3 to hunt and the name "Shark", the English line is "You failed to hunt 3 Sharks".
  const auto info = DBProductInfo::GetProductInfo(level.selectedAnimalId);
  SniperUi::SetText(staticMissionFailText, SniperUi::L("MISSION FAILED"));
  // The plural "s" goes after every name, in every language.
  SniperUi::SetText(missionFailText, SniperUi::L("You failed to hunt") + " " +
                                         std::to_string(level.animalToHunt) + " " +
                                         (info ? info->product_name.value_or("") : "") + "s");
  SniperUi::SetText(txtRestart, SniperUi::L("RESTART"));
  GameManager::sendGameEndData(0, false);
}

void PanelLevelFailed::RestartCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::Done;
  SniperUi::PlaySFX("btnTap");
  // The game state returns to the briefing before Reload asks for the new panel. The level is not
  // touched, so the same mission comes up.
  if (GameManager* game = GameManager::Instance()) game->state().BackToBriefing();
  Tovrik::ModeServices& services = SniperContext::Current().services();
  // Shown without waiting for it, when one is loaded (no pacing on this way).
  services.ShowInterstitialIfReady(kInterstitialSource, nullptr);
  // The banner may still be showing from the mission, as the briefing's Play button can switch it
  // on.
  services.HideBanner();
  Reload();
}

// Restart stays visible during the ad, but its handler refuses while the state is not Choosing.
void PanelLevelFailed::SkipMissionCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::SkipAdRunning;
  SniperUi::Show(btnSkipMission, false);
  // The ad may outlast the panel, so the callback goes through a handle and does nothing once the
  // panel is gone.
  SniperContext::Current().services().ShowRewarded(
      [self = handle<PanelLevelFailed>()](bool success) {
        if (auto* p = self.get()) p->AdViewCompleteCallback(success);
      },
      kSkipPlacement);
}

// Ignores a result that no running skip is waiting for, so one ad raises the level at most once.
void PanelLevelFailed::AdViewCompleteCallback(bool success) {
  if (state_ != State::SkipAdRunning) return;
  if (!success) {
    // The panel stays as it was: the player may try again or restart.
    state_ = State::Choosing;
    SniperUi::Show(btnSkipMission, true);
    return;
  }
  state_ = State::Done;
  // Comes before Reload because the briefing takes its mission from the current level; in the
  // other order it could show the failed mission again.
  GameManager::LevelUp();
  if (GameManager* game = GameManager::Instance()) game->state().BackToBriefing();
  Reload();
}

// Does not check the state itself: both callers set Done first. A missing manager or player skips
// just its own step, and the panel is destroyed in any case.
void PanelLevelFailed::Reload() {
  if (UIManager* ui = UIManager::Instance()) ui->LoadPanelObjective();
  if (MasterManager* hub = MasterManager::Instance())
    if (PlayerController* player = hub->playerController()) player->LoadPlayer();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Longsight
