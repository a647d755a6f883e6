/*
 * Brings four shooting modes into chosen states and takes a picture of each state. Each tour opens
 * its scene in a new run, injects pointer input or calls the mode's own manager to force a state,
 * advances the game so that the change shows, then shoots. An end result finishes a run, so a tour
 * that needs both outcomes opens the scene a second time for the lost one. The shooter gathers the
 * pictures and the missing scenes of all the tours.
 */
#include "tools/screens/ShootingTour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/brawlshoot/BrawlShootSetup.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/carchase/ChaseSetup.h"
#include "src/modes/shooting/carchase/GameManager.h"
#include "src/modes/shooting/sharkdefense/DefenseSetup.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "src/modes/shooting/sharkdefense/UiManagerDefence.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/SubmarineSetup.h"

namespace screens {

namespace {
constexpr float kStartUp = 5.0f;  // the start-up overlay has closed
constexpr engine::Vector2 kField{540, 1000};

// Looks the input up on each call, so no reference is kept across the NewRun in Open, which
// replaces the run it belonged to.
engine::Input& In() {
  return engine::Process::Current().Get<engine::Input>();
}
}  // namespace

// The new run begins before the scene is looked for, so the earlier run is over even when this
// returns false. Callers must stop on false, since the run then holds no scene of theirs.
bool ShootingTour::Open(const char* scene, const std::string& caption) {
  shooter_.NewRun(kStartUp);
  if (!engine::Process::Current().scenes().HasScene(scene)) {
    shooter_.Missing(caption, std::string("scene \"") + scene + "\" is not in this build", "Modes");
    return false;
  }
  engine::Process::Current().scenes().LoadScene(scene);
  shooter_.Advance(1.0f);
  return true;
}

// The pointer stays down through the 6.0 advance so that the gun is still firing in the picture,
// and is released before the result is forced.
void ShootingTour::Submarine() {
  if (!Open(Dunetrail::SubmarineSetup::kScene, "Submarine")) return;
  In().InjectPointerDown(0, kField);
  shooter_.Advance(6.0f);
  shooter_.Take("mode-Submarine-chase.png", "Submarine: the chase, the gun firing", "Modes");
  In().InjectPointerUp(0, kField);
  // The result is forced, not played out. Without a manager the call is skipped and the picture is
  // still taken, showing the scene as it stands.
  if (auto* manager = Dunetrail::GameManager::Instance())
    manager->GameOver(Dunetrail::ResultType::SUCCEED);
  shooter_.Advance(0.5f);
  shooter_.Take("mode-Submarine-won.png", "Submarine: the victory panel", "Modes");
  if (!Open(Dunetrail::SubmarineSetup::kScene, "Submarine lost")) return;
  shooter_.host().TapAt(kField);
  shooter_.Advance(0.5f);
  if (auto* manager = Dunetrail::GameManager::Instance())
    manager->GameOver(Dunetrail::ResultType::FAILED);
  shooter_.Advance(0.5f);
  shooter_.Take("mode-Submarine-lost.png", "Submarine: the lose panel", "Modes");
}

void ShootingTour::SharkDefense() {
  if (!Open(wall_keep::DefenseSetup::kScene, "SharkDefense")) return;
  In().InjectPointerDown(0, kField);
  shooter_.Advance(7.0f);
  shooter_.Take("mode-SharkDefense-battle.png", "SharkDefense: the battle", "Modes");
  In().InjectPointerUp(0, kField);
  // Instance() is used as a reference here, so the null question comes first. The tour sets
  // isGameOver itself because it loads the panel directly instead of playing the battle to its
  // end.
  if (!wall_keep::UiManagerDefence::IsInstanceNull()) {
    wall_keep::GameManager_def::Instance().isGameOver = true;
    wall_keep::UiManagerDefence::Instance().LoadWinPanel();
  }
  shooter_.Advance(0.5f);
  shooter_.Take("mode-SharkDefense-won.png", "SharkDefense: the victory panel", "Modes");
  if (!Open(wall_keep::DefenseSetup::kScene, "SharkDefense lost")) return;
  if (!wall_keep::UiManagerDefence::IsInstanceNull()) {
    wall_keep::GameManager_def::Instance().isGameOver = true;
    wall_keep::UiManagerDefence::Instance().LoadLoosePanel();
  }
  shooter_.Advance(0.5f);
  shooter_.Take("mode-SharkDefense-lost.png", "SharkDefense: the fail panel", "Modes");
}

// The menu and the chase are separate scenes, each with its own run. A missing menu scene ends the
// tour before the chase is tried.
void ShootingTour::CarChase() {
  if (!Open(Roadrush::ChaseSetup::kMenuScene, "Car chase menu")) return;
  shooter_.Take("mode-CarChase-menu.png", "Car chase: its menu (deepfin --scene StartMenu)",
                "Modes");
  if (!Open(Roadrush::ChaseSetup::kChaseScene, "Car chase")) return;
  shooter_.Take("mode-CarChase-ready.png", "Car chase: the road before the start", "Modes");
  // One pointer serves the rest of the tour because no further Open replaces the run. If it is
  // null, the tour ends with the menu and ready pictures.
  auto* manager = Roadrush::GameManager::Instance();
  if (!manager) return;
  manager->StartGame();
  if (auto* start = engine::GameObject::Find("ChaseCanvas/StartCanvas")) start->SetActive(false);
  shooter_.Advance(4.0f);
  shooter_.Take("mode-CarChase-chase.png", "Car chase: the chase", "Modes");
  manager->Pause(true);
  shooter_.Advance(0.2f);
  shooter_.Take("mode-CarChase-paused.png", "Car chase: the pause menu", "Modes");
  // The pause is lifted first, so the end screen is reached from a running chase.
  manager->Unpause();
  manager->GameOver(Roadrush::GameManager::kGameOverDelay);
  shooter_.Advance(1.5f);
  shooter_.Take("mode-CarChase-over.png", "Car chase: the end screen", "Modes");
}

void ShootingTour::BrawlShoot() {
  if (!Open(Stillfire::BrawlShootSetup::kScene, "BrawlShoot")) return;
  shooter_.Take("mode-BrawlShoot-waiting.png", "BrawlShoot: the waiting screen", "Modes");
  // Press and release are 0.2 apart, so the game advances with the pointer down. The tutorial
  // picture follows 1.8 after the press.
  In().InjectPointerDown(0, {540, 700});
  shooter_.Advance(0.2f);
  In().InjectPointerUp(0, {540, 700});
  shooter_.Advance(1.6f);
  shooter_.Take("mode-BrawlShoot-tutorial.png", "BrawlShoot: a first match's pick-up tutorial",
                "Modes");
  if (auto* ui = Stillfire::UIManagerIdle::instance()) ui->Continue();
  shooter_.Advance(2.6f);
  shooter_.Take("mode-BrawlShoot-match.png", "BrawlShoot: the match, auto-fire, the live board",
                "Modes");
  if (auto* ui = Stillfire::UIManagerIdle::instance()) ui->ShowEnd(true);
  shooter_.Advance(0.5f);
  shooter_.Take("mode-BrawlShoot-won.png", "BrawlShoot: the victory panel", "Modes");
  if (!Open(Stillfire::BrawlShootSetup::kScene, "BrawlShoot lost")) return;
  // No tap comes first in this run: the failure panel is raised straight from the waiting screen.
  if (auto* ui = Stillfire::UIManagerIdle::instance()) ui->ShowEnd(false);
  shooter_.Advance(0.5f);
  shooter_.Take("mode-BrawlShoot-lost.png", "BrawlShoot: the failure panel", "Modes");
}

}  // namespace screens
