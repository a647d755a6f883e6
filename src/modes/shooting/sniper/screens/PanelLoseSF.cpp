/*
 * Builds the failure panel of the submarine fight and leaves it by loading a scene, not by opening
 * a new briefing in place. Start sets the translated texts, connects the buttons and starts a
 * short wait before the store review request. Restart reloads the active scene at once; the skip
 * first waits for a rewarded ad, and a failed ad reopens the choice. state_ is shared by both
 * ways, so once one is under way the other's tap is ignored.
 */
#include "src/modes/shooting/sniper/screens/PanelLoseSF.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

namespace {
// Used by the skip, which loads by name; Restart takes whichever scene is active.
constexpr const char* kSniperScene = "Longsight";
}  // namespace

engine::GameObject& PanelLoseSF::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelLoseSF", parent);
  ShellUi::AddImage(root, SniperUi::kPanelColor);
  auto& panel = root.AddComponent<PanelLoseSF>();
  engine::Transform* r = &root.transform();
  panel.staticMissionFailText =
      SniperUi::Label("staticMissionFailText", r, {0, 560}, {1000, 150}, "", 100)
          .handle<engine::Text>();
  panel.staticMissionFailText->setColor(engine::Color::FromRGBA8(230, 40, 30));
  panel.missionFailText =
      SniperUi::Label("missionFailText", r, {0, 200}, {1000, 220}, "", 64).handle<engine::Text>();
  // The caption is left blank here and filled in by Start through txtRestart.
  engine::Button& restart = SniperUi::Button("btnRestart", r, {0, -300}, {520, 170}, "");
  panel.btnRestart = restart.handle<engine::Button>();
  panel.txtRestart = SniperUi::CaptionOf(restart);
  panel.btnSkipMission =
      SniperUi::Button("btnSkipMission", r, {0, -560}, {520, 150}, "Skip Mission")
          .handle<engine::Button>();
  return root;
}

void PanelLoseSF::Start() {
  if (auto* b = btnRestart.get()) b->onClick.AddListener([this] { RestartCallBack(); });
  if (auto* b = btnSkipMission.get()) b->onClick.AddListener([this] { SkipMissionCallBack(); });
  SniperUi::SetText(staticMissionFailText, SniperUi::L("MISSION FAILED"));
  SniperUi::SetText(missionFailText, SniperUi::L("YOU FAILED TO DESTROY THE SUBMARINE"));
  SniperUi::SetText(txtRestart, SniperUi::L("RESTART"));
  StartCoroutine(WaitToLoadRateGameAndIDFAAccess());
}

engine::Routine PanelLoseSF::WaitToLoadRateGameAndIDFAAccess() {
  // Read before the wait, so a level-up in the meantime does not change the level the review is
  // asked for.
  const int levelNo = LevelManager::CurrentLevelInfo().levelNo;
  co_await engine::WaitForSeconds(kRateSeconds);
  // The tracking prompt shows nothing on this platform; the store review asks at level 2.
  SniperContext::Current().services().RateGameIfEligible(levelNo);
}

// The interstitial is not waited for: it gets no callback, and the start report and the scene load
// follow directly.
void PanelLoseSF::RestartCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::Done;
  SniperUi::Show(btnRestart, false);
  SniperContext::Current().services().ShowInterstitialIfReady(kInterstitialSource, nullptr);
  GameManager::sendGameStartData();
  auto& scenes = engine::Process::Current().scenes();
  // Loading the active scene by its own build index starts it afresh without naming it here.
  scenes.LoadScene(scenes.activeScene().buildIndex());
}

void PanelLoseSF::SkipMissionCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::SkipAdRunning;
  // Hiding the button shows that the ad is on its way; the state check above is what stops a
  // second request.
  SniperUi::Show(btnSkipMission, false);
  // Holds a handle because a scene change can remove the panel before the ad reports; a late
  // result then finds nothing to call.
  SniperContext::Current().services().ShowRewarded(
      [self = handle<PanelLoseSF>()](bool success) {
        if (auto* p = self.get()) p->AdViewCompleteCallback(success);
      },
      kSkipPlacement);
}

// Acts on a result only while the skip ad is awaited, so a second report neither raises the level
// again nor loads the scene twice.
void PanelLoseSF::AdViewCompleteCallback(bool success) {
  if (state_ != State::SkipAdRunning) return;
  if (!success) {
    state_ = State::Choosing;  // the panel stays: try again or restart
    SniperUi::Show(btnSkipMission, true);
    return;
  }
  state_ = State::Done;
  // Raised before the load is requested, so the new scene starts from the next level.
  GameManager::LevelUp();
  engine::Process::Current().scenes().LoadScene(kSniperScene);
}

}  // namespace Longsight
