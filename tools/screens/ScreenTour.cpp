/*
 * Walks through the game's screens and modes and has the shooter photograph them. The methods are
 * independent: they start fresh runs, reach a state by loading a scene, tapping or moving objects,
 * wait a fixed time and take the picture. They share only the shooter, whose lists collect the
 * results. Starting a run destroys the previous host, so a host reference is good only until the
 * next NewRun. A step that cannot be reached is noted as missing or skipped, and its later
 * pictures with it.
 */
#include "tools/screens/ScreenTour.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/survival/QF_HealthBar.h"
#include "src/modes/arena/breach/survival/SurvivalBuilder.h"
#include "src/modes/runner/hatchswitch/Controller1.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PrefabName.h"
#include "src/modes/shooting/sniper/WeaponUI.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/modes/shooting/sniper/screens/PanelLoseSF.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/PanelTable.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/minigames/GameName.h"
#include "src/shop/trial/CreatureTrial.h"
#include "tools/screens/CreatureGallery.h"

namespace screens {

namespace {
constexpr float kStartUp = 5.0f;  // the start-up overlay has closed
// Seconds from the tap on play to the first picture of a brawl round.
constexpr float kRoundStart = 3.0f;
// Seconds from that first picture to the result screen; Brawl subtracts what it has already
// played.
constexpr float kRoundToResult = 36.0f;

// The sniper's scene name comes from the hub panel that launches it, the others from the table of
// names. A mode without a scene gives an empty string, which Modes reports as missing.
std::string SceneOf(GameName name) {
  if (name == GameName::Sniper) return StartPanelFight::kSniperScene;
  return GameNames::SceneOf(name).value_or("");
}
}  // namespace

void ScreenTour::Home() {
  shooter_.NewRun(kStartUp);
  shooter_.Take("home.png", "Home hub", "Screens");
}

// Gives each panel of the table its own run, so a panel opened earlier cannot cover or affect the
// next one.
void ScreenTour::Panels() {
  for (const PanelEntry& entry : PanelTable::All()) {
    shooter_.NewRun(kStartUp);
    const std::string caption = "Panel " + std::to_string(entry.id);
    if (!PanelRegistry::Current().Has(entry.id)) {
      shooter_.Missing(caption, "no screen registered", "Panels");
      continue;
    }
    // The home scene's panel loader; the sniper mode has a class of the same name in its own
    // namespace, used further down.
    UIManager* loader = UIManager::sharedManager();
    if (!loader) {
      shooter_.Missing(caption, "no panel loader in the home scene", "Panels");
      continue;
    }
    loader->LoadStorePanel(entry.id);
    shooter_.Advance(1.0f);
    // The screen's own name, where the loader keeps the screen it opened.
    engine::GameObject* panel =
        PanelTable::GetPanelAnswersKept(entry.id) ? loader->GetPanel(entry.id) : nullptr;
    // The name is added only when known, so the caption is either "Panel 12" or "Panel 12"
    // followed by the screen's name. The file name uses the id alone.
    const std::string name = panel ? " " + panel->name() : "";
    shooter_.Take("panel-" + std::to_string(entry.id) + ".png", caption + name, "Panels");
  }
}

void ScreenTour::Modes() {
  // The bounds are the numeric values of GameName and are not derived from it, so a mode numbered
  // above 7 needs this limit raised.
  for (int i = 0; i <= 7; ++i) {
    const auto name = static_cast<GameName>(i);
    if (name == GameName::Brawl) continue;  // played from the hub, see Brawl()
    const std::string mode = GameNames::ToString(name);
    const std::string scene = SceneOf(name);
    shooter_.NewRun(kStartUp);
    // An empty name is ruled out before the scene list is asked. The check comes after NewRun
    // because the list belongs to the running process.
    if (scene.empty() || !engine::Process::Current().scenes().HasScene(scene)) {
      shooter_.Missing(mode, "scene \"" + scene + "\" is not in this build", "Modes");
      continue;
    }
    engine::Process::Current().scenes().LoadScene(scene);
    shooter_.Advance(3.0f);
    shooter_.Take("mode-" + mode + ".png", mode + " (scene " + scene + ")", "Modes");
  }
}

// One round played from the hub's play button to its result, with all the pictures taken from the
// same run.
void ScreenTour::Brawl() {
  engine::TestHost& host = shooter_.NewRun(kStartUp);
  // Without the tap there is no round to show, so the host's own error becomes the reason on the
  // missing entry.
  if (!host.Tap("StartPanelFight/btnPlay")) {
    shooter_.Missing("Brawl", host.lastError(), "Modes");
    return;
  }
  shooter_.Advance(kRoundStart);
  shooter_.Take("mode-Brawl-start.png", "Brawl: the round starts", "Modes");
  host.Swipe({540, 700}, {540, 1300});
  shooter_.Advance(0.15f);
  shooter_.Take("mode-Brawl-dash.png", "Brawl: a dash", "Modes");
  host.DragAt({540, 960}, {860, 1100}, 1.5f);
  shooter_.Advance(6.0f);
  shooter_.Take("mode-Brawl-round.png", "Brawl: the round", "Modes");
  // The police zone at (-70, 70) of the underwater map, with the player carried to its edge.
  if (engine::GameObject* player = host.Find("Player")) {
    // Stops 14 units short of the zone's position on both axes, about 20 units away in a straight
    // line, so the zone is in view with the player at its edge.
    player->transform().setPosition({-56, 0, 56});
    shooter_.Advance(0.5f);
    shooter_.Take("mode-Brawl-zone.png", "Brawl: a police zone", "Modes");
  }
  // The 8.15 is the time counted since the first picture: 0.15 after the dash, 1.5 of dragging,
  // 6.0 of waiting and 0.5 at the zone. That leaves 27.85 seconds; change any of those and this
  // number must follow.
  shooter_.Advance(kRoundToResult - 8.15f);
  shooter_.Take("mode-Brawl-result.png", "Brawl: the result screen", "Modes");
}

// Four runs: the round won, the round lost, the hunter, and the survival scene. If the hub button
// cannot be tapped in the first two, the method ends there and the later ones are not tried.
void ScreenTour::Breach() {
  // The evolution round from the hub's Breach button: the round, then its two end panels.
  for (const bool lose : {false, true}) {
    engine::TestHost& host = shooter_.NewRun(kStartUp);
    if (!host.Tap("btnMaulfin")) {
      shooter_.Missing("Breach", host.lastError(), "Modes");
      return;
    }
    shooter_.Advance(3.0f);
    host.Tap("BreachCanvas/target");
    host.DragAt({540, 960}, {860, 1100}, 3.0f);
    shooter_.Advance(4.0f);
    if (!lose) {
      shooter_.Take("mode-Breach-round.png", "Breach: the evolution round", "Modes");
      // The winning pass just lets the round run on for 28 seconds; the losing pass skips this and
      // ends the round by hand.
      shooter_.Advance(28.0f);
      shooter_.Take("mode-Breach-victory.png", "Breach: the victory panel", "Modes");
      continue;
    }
    // Kills the player directly instead of waiting for an enemy to do it, so the moment of the
    // loss is known. Both the manager and the player may be absent and are checked.
    if (auto* manager = Reefgulp::GameManagerFA::Instance())
      if (auto* player = manager->player.get()) player->Die();
    shooter_.Advance(3.5f);
    shooter_.Take("mode-Breach-loss.png", "Breach: the loss panel", "Modes");
  }
  // The hunter coming out of its lair at the deep's left end.
  {
    // The block keeps this host reference from outliving its run, as the survival part below
    // starts another.
    engine::TestHost& host = shooter_.NewRun(kStartUp);
    host.Tap("btnMaulfin");
    shooter_.Advance(3.0f);
    host.Tap("BreachCanvas/target");
    shooter_.Advance(0.5f);
    if (engine::GameObject* player = host.Find("Player")) {
      // Carries the player next to the lair; the 2.8 seconds that follow give the hunter time to
      // come out.
      player->transform().setPosition({0, -40, -128});
      shooter_.Advance(2.8f);
      shooter_.Take("mode-Breach-hunter.png", "Breach: the hunter out of its lair", "Modes");
    }
  }
  // The survival round, which no road of the game reaches: its scene, the hunt and its end panel.
  engine::TestHost& host = shooter_.NewRun(kStartUp);
  engine::Process::Current().scenes().LoadScene(Maulfin2::SurvivalBuilder::kScene);
  shooter_.Advance(1.0f);
  shooter_.Take("mode-BreachSurvival.png", "Breach survival: tap to play", "Modes");
  host.Tap("TapToPlay");
  shooter_.Advance(0.5f);
  host.DragAt({540, 960}, {860, 880}, 3.0f);
  shooter_.Advance(4.0f);
  shooter_.Take("mode-BreachSurvival-hunt.png", "Breach survival: the hunt", "Modes");
  // Leaves the bar almost empty so that the three seconds below are enough to reach the end panel,
  // without playing the round out.
  if (auto* bar = Maulfin2::QF_HealthBar::Instance()) bar->current = 0.1f;
  shooter_.Advance(3.0f);
  shooter_.Take("mode-BreachSurvival-end.png", "Breach survival: the end panel", "Modes");
}

// The stomping runner: its start, the shop, the run, the boss duel and its end, a failed level,
// and the "Boss" scene's duel with its win screen.
void ScreenTour::Runner() {
  // Starts a run in the runner scene at a zero-based level. The level is stored after NewRun,
  // which begins with fresh data, and before the load, so it is set when the scene starts.
  auto runner = [this](float seconds, int level = 0) -> engine::TestHost& {
    engine::TestHost& host = shooter_.NewRun(kStartUp);
    engine::PlayerPrefs::SetInt("current_scene", level);
    engine::Process::Current().scenes().LoadScene("Quakestride");
    shooter_.Advance(seconds);
    return host;
  };
  engine::TestHost& host = runner(1.0f);
  shooter_.Take("runner-start.png", "Runner: the start", "Runner");
  if (host.Tap("SideButtons/btnShop")) {
    shooter_.Advance(0.5f);
    shooter_.Take("runner-shop.png", "Runner: the creature shop", "Runner");
  }
  // A new run rather than going on from the shop, so the road starts from the untouched start
  // screen. The earlier host reference must not be used from here on.
  engine::TestHost& run = runner(1.0f);
  if (run.Tap("StartUI")) {
    shooter_.Advance(12.0f);
    shooter_.Take("runner-road.png", "Runner: gates, food and prey on the road", "Runner");
    shooter_.Advance(20.0f);
    shooter_.Take("runner-duel.png", "Runner: the boss duel", "Runner");
    // Forty taps over four seconds fight the boss; the eight seconds after them cover the end of
    // the duel and the reward.
    for (int i = 0; i < 40; ++i) {
      run.TapAt({540, 960});
      shooter_.Advance(0.1f);
    }
    shooter_.Advance(8.0f);
    shooter_.Take("runner-complete.png", "Runner: the level complete, reward paid", "Runner");
  }
  engine::TestHost& fail = runner(1.0f);
  if (engine::GameObject* child = fail.Find("PlayerChild")) {
    // Moved aside before the start tap, so the creature runs the whole road on the line that ends
    // at a solid wall.
    child->transform().setLocalPosition({0, 0, -4.5f});
    if (fail.Tap("StartUI")) {
      shooter_.Advance(36.0f);
      shooter_.Take("runner-failed.png", "Runner: the level failed on a solid wall", "Runner");
    }
  }
  // The third level ends in the wall walk: the boss carried through the walls.
  engine::TestHost& walk = runner(1.0f, 2);
  if (walk.Tap("StartUI")) {
    shooter_.Advance(40.0f);
    shooter_.Take("runner-wall-walk.png", "Runner: the wall walk in slow motion", "Runner");
    shooter_.Advance(24.0f);
    shooter_.Take("runner-wall-walk-end.png", "Runner: the wall walk complete, reward paid",
                  "Runner");
  }
  engine::TestHost& boss = shooter_.NewRun(kStartUp);
  // This duel is a scene of its own, so it is loaded directly and needs no stored level.
  engine::Process::Current().scenes().LoadScene("Boss");
  shooter_.Advance(5.0f);
  shooter_.Take("runner-boss-scene.png", "Runner: the \"Boss\" scene duel", "Runner");
  // Stops as soon as the completion card exists and gives up after 150 taps, 7.5 seconds in all.
  // The half second after the loop lets the card settle before the picture.
  for (int i = 0; i < 150 && !boss.Find("CompleteUI/Card"); ++i) {
    boss.TapAt({540, 960});
    shooter_.Advance(0.05f);
  }
  shooter_.Advance(0.5f);
  shooter_.Take("runner-boss-won.png", "Runner: the \"Boss\" scene won", "Runner");
}

void ScreenTour::Crowd() {
  // Starts a run in the given scene and sets the crowd's sideways position before the start button
  // is tapped. That position decides which gates the crowd meets, so it settles how the level
  // goes.
  auto level = [this](const std::string& scene, float steerX) -> engine::TestHost& {
    engine::TestHost& host = shooter_.NewRun(kStartUp);
    engine::Process::Current().scenes().LoadScene(scene);
    shooter_.Advance(1.0f);
    if (engine::GameObject* crowd = host.Find("CrowdController/Crowd"))
      crowd->transform().setLocalPosition({steerX, 0, 0});
    return host;
  };
  // Only the start of these two scenes is shown, with the crowd left in the middle.
  for (const char* scene : {"Tallyhorde1", "Tallyhorde2"}) {
    level(scene, 0);
    shooter_.Take(std::string("crowd-") + scene + "-start.png",
                  std::string("Crowd runner: \"") + scene + "\" at its start", "Crowd");
  }
  // Steered to the side with the multiplying gate. After the tap the pictures fall at 3.5, 7.7, 25
  // and 30 seconds, each wait counting from the picture before it.
  engine::TestHost& run = level("Tallyhorde", -1.45f);
  shooter_.Take("crowd-start.png", "Crowd runner: the start menu", "Crowd");
  if (run.Tap("btnStart")) {
    shooter_.Advance(3.5f);
    shooter_.Take("crowd-gates.png", "Crowd runner: a multiplying gate taken", "Crowd");
    shooter_.Advance(4.2f);
    shooter_.Take("crowd-fight.png", "Crowd runner: a fight one for one", "Crowd");
    shooter_.Advance(17.3f);
    shooter_.Take("crowd-finish.png", "Crowd runner: the finish line and the boss", "Crowd");
    shooter_.Advance(5.0f);
    shooter_.Take("crowd-victory.png", "Crowd runner: the boss reached, the victory panel",
                  "Crowd");
  }
  // The opposite side of the road, where the crowd is beaten within nine seconds.
  engine::TestHost& lost = level("Tallyhorde1", 1.45f);
  if (lost.Tap("btnStart")) {
    shooter_.Advance(9.0f);
    shooter_.Take("crowd-failed.png", "Crowd runner: the crowd beaten, the fail panel", "Crowd");
  }
}

void ScreenTour::Swap() {
  // The creature-swap game: no menu loads it, the tour opens it by name.
  auto swap = [this](int unlocked) -> engine::TestHost& {
    // The pack index is stored between the new run and the scene load, as the start screen is
    // photographed only a second after loading.
    engine::TestHost& host = shooter_.NewRun(kStartUp);
    engine::PlayerPrefs::SetInt("nextPackIndex", unlocked);
    engine::Process::Current().scenes().LoadScene("Hatch Switch");
    shooter_.Advance(1.0f);
    return host;
  };
  // Run with a pack index of 2 so that the button for the next pair can be used; the play-through
  // below uses 0.
  engine::TestHost& pick = swap(2);
  shooter_.Take("swap-start.png", "Hatch Switch: the start, a pair of heroes to choose", "Swap");
  if (pick.Tap("StartUI/NextBtn")) {
    shooter_.Advance(0.6f);
    shooter_.Take("swap-next-pair.png", "Hatch Switch: the next pair", "Swap");
  }
  engine::TestHost& run = swap(0);
  // Without the play button nothing further is taken, including the death scene at the end.
  if (!run.Tap("StartUI/btnPlay")) return;
  shooter_.Advance(6.0f);
  shooter_.Take("swap-eating.png", "Hatch Switch: birds for the left hero, dinos for the right",
                "Swap");
  shooter_.Advance(9.5f);
  shooter_.Take("swap-enemies.png", "Hatch Switch: a chopper, a tank and ice with their levels",
                "Swap");
  shooter_.Advance(8.0f);
  // Six quick taps at the moment the final shot is being charged, about 23.5 seconds after play.
  // They must stay inside that stretch, so the waits before them should not be changed alone.
  for (int i = 0; i < 6; ++i) {
    run.TapAt({540, 960});
    shooter_.Advance(0.1f);
  }
  shooter_.Take("swap-tap-fast.png", "Hatch Switch: the final shot charged by taps", "Swap");
  shooter_.Advance(3.5f);
  shooter_.Take("swap-knock-back.png", "Hatch Switch: the boss knocked through the walls", "Swap");
  shooter_.Advance(5.0f);
  shooter_.Take("swap-result.png", "Hatch Switch: the result, gems times walls", "Swap");
  engine::TestHost& death = swap(0);
  // The hero's steering object is looked up before play is tapped, then moved once the run has
  // started.
  if (engine::GameObject* steer = death.Find("Steer2")) {
    if (death.Tap("StartUI/btnPlay")) {
      // Off the lane into the lava at the road's edge.
      steer->transform().setLocalPosition({0, 0, -3});
      // The controller holds a position of its own, so it is given the same -3 as the transform
      // and the two agree.
      if (auto* c = steer->GetComponent<Beatlaw::Controller1>()) c->positionX = -3;
      // Polls for the fade for up to 30 seconds, since the time of the death is not fixed. The
      // short wait after it lets the fade become visible before the level starts again.
      for (int i = 0; i < 300 && !death.Find("UI/FadeIn"); ++i) shooter_.Advance(0.1f);
      shooter_.Advance(0.3f);
      shooter_.Take("swap-death.png",
                    "Hatch Switch: a hero in the lava, the fade before the level again", "Swap");
    }
  }
}

// First plays the road a player takes, from the briefing to the scope, then opens the remaining
// panels directly, each in a run of its own. SniperOffers follows with the states that need a
// purchase or a trial.
void ScreenTour::Sniper() {
  using Longsight::PrefabName;
  const std::string scene = StartPanelFight::kSniperScene;
  struct Panel {
    PrefabName name;
    const char* file;
    const char* caption;
    bool afterPlay;  // a panel of the mission's end, over the mission (the briefing is gone)
  };
  // Adding a panel takes one row here. The last field says whether the briefing is closed by
  // starting the mission first; otherwise the panel opens over the scene as it loaded.
  const Panel panels[] = {
      {PrefabName::Victory, "sniper-victory.png", "Sniper: the victory panel", true},
      {PrefabName::LevelComplete, "sniper-level-complete.png", "Sniper: mission complete", true},
      {PrefabName::LevelFailed, "sniper-level-failed.png", "Sniper: mission failed", true},
      {PrefabName::AllMyAnimal, "sniper-hunted.png", "Sniper: the hunted creatures", false},
      {PrefabName::Start, "sniper-start.png", "Sniper: the start menu", false},
      {PrefabName::VictoryIAP, "sniper-starter-pack.png",
       "Sniper: the starter pack and the creature trial", true},
  };
  engine::TestHost& host = shooter_.NewRun(kStartUp);
  if (!engine::Process::Current().scenes().HasScene(scene)) {
    shooter_.Missing("Sniper", "scene \"" + scene + "\" is not in this build", "Sniper");
    return;
  }
  engine::Process::Current().scenes().LoadScene(scene);
  shooter_.Advance(2.0f);
  shooter_.Take("sniper-briefing.png", "Sniper: the briefing", "Sniper");
  // If the mission cannot be started, the whole method stops here, so the panels and offers below
  // are not tried either.
  if (!host.Tap("PanelObjective/btnPlay")) {
    shooter_.Missing("Sniper: the mission HUD", host.lastError(), "Sniper");
    return;
  }
  shooter_.Advance(2.0f);
  shooter_.Take("sniper-hud.png", "Sniper: the mission HUD", "Sniper");
  // The scope picture is optional; the panels below do not depend on it because they use new runs.
  if (host.Tap("WeaponUI/weaponUI/btnScope")) {
    shooter_.Advance(1.0f);
    shooter_.Take("sniper-scope.png", "Sniper: through the scope", "Sniper");
  }
  for (const Panel& panel : panels) {
    // From here the host declared above is gone, so the loop asks the shooter for the current one.
    shooter_.NewRun(kStartUp);
    engine::Process::Current().scenes().LoadScene(scene);
    shooter_.Advance(1.0f);
    if (panel.afterPlay) {
      shooter_.host().Tap("PanelObjective/btnPlay");
      shooter_.Advance(1.0f);
      // As the mission's end leaves it: the scope HUD and the mission HUD hidden.
      if (Longsight::MasterManager* hub = Longsight::MasterManager::Instance()) {
        // Each object is checked before use, since the hub, the weapon display and the mission
        // display may each be absent.
        if (Longsight::WeaponUI* weapon = hub->weaponUI.get()) weapon->WeaponUISetActive(false);
        if (auto* hud = hub->panelGame.get()) hud->gameObject().SetActive(false);
      }
    }
    // Two creatures hunted in this run, for the list.
    Longsight::MasterManager::myProductList().StoreProductId(2808);
    // Both ids are stored before the panel opens, so the list can be built with them. They are
    // added again for each panel because every run starts with fresh data.
    Longsight::MasterManager::myProductList().StoreProductId(2826);
    Longsight::UIManager* ui = Longsight::UIManager::Instance();
    // A missing manager and a refused panel are reported the same way, and the loop goes on with
    // the next row.
    if (!ui || !ui->OpenPanel(panel.name)) {
      shooter_.Missing(panel.caption, "no panel of that template", "Sniper");
      continue;
    }
    shooter_.Advance(2.5f);
    shooter_.Take(panel.file, panel.caption, "Sniper");
  }
  SniperOffers(scene);
}

// Three more runs: the starter pack bought, the same offer during a trial, and the submarine
// failure panel. A step that fails here is skipped without a missing entry.
void ScreenTour::SniperOffers(const std::string& scene) {
  using Longsight::PrefabName;
  // The starter pack bought on the test store: the purchase-complete panel.
  auto openOffer = [&](bool duringTrial) {
    shooter_.NewRun(kStartUp);
    // Marks a trial of creature 2864 as running. It is done after NewRun and before the scene
    // loads, so the mission and the offer both start with the trial in place.
    if (duringTrial) {
      engine::PlayerPrefs::SetInt(CreatureTrial::tryingsharkBool, 1);
      engine::PlayerPrefs::SetInt(CreatureTrial::trythissharkID, 2864);
    }
    engine::Process::Current().scenes().LoadScene(scene);
    shooter_.Advance(1.0f);
    shooter_.host().Tap("PanelObjective/btnPlay");
    shooter_.Advance(1.0f);
    // As the mission's end leaves it: the scope HUD and the mission HUD hidden.
    if (Longsight::MasterManager* hub = Longsight::MasterManager::Instance()) {
      if (Longsight::WeaponUI* weapon = hub->weaponUI.get()) weapon->WeaponUISetActive(false);
      if (auto* hud = hub->panelGame.get()) hud->gameObject().SetActive(false);
    }
    Longsight::UIManager* ui = Longsight::UIManager::Instance();
    // True only when the manager exists and the panel opened, so callers can tap inside the panel
    // straight away.
    return ui && ui->OpenPanel(PrefabName::VictoryIAP);
  };
  if (openOffer(false)) {
    shooter_.Advance(1.0f);
    if (shooter_.host().Tap("PanelVictoryIAP/starterPackItem/btnIAP")) {
      shooter_.Advance(0.3f);
      // The offer's button brings up the store's own dialog, which needs this second tap before
      // the purchase goes through.
      shooter_.host().Tap("StoreDialog/BuyButton");
      shooter_.Advance(0.8f);
      shooter_.Take("sniper-purchase-complete.png", "Sniper: the starter pack bought", "Sniper");
    }
  }
  // During a trial the offer asks to own the lent creature.
  if (openOffer(true)) {
    shooter_.Advance(1.5f);
    shooter_.Take("sniper-own-it.png", "Sniper: owning the tried creature", "Sniper");
  }
  // The failure panel of a submarine fight (no mission of the table opens it).
  shooter_.NewRun(kStartUp);
  engine::Process::Current().scenes().LoadScene(scene);
  shooter_.Advance(1.0f);
  if (Longsight::UIManager* ui = Longsight::UIManager::Instance()) {
    // Built straight under the manager's transform instead of through OpenPanel, so it needs no
    // mission to end and no start tap.
    Longsight::PanelLoseSF::Build(&ui->transform());
    shooter_.Advance(1.0f);
    shooter_.Take("sniper-lose-submarine.png", "Sniper: the submarine fight failed", "Sniper");
  }
}

// One run serves all the pages, since loading the next page's scene is enough to change the
// picture. The gallery's scenes must have been registered when the run was set up.
void ScreenTour::Creatures() {
  shooter_.NewRun(kStartUp);
  // Counted after NewRun because the number depends on the catalogue of the running game. It is
  // read once, before the first page loads.
  for (int page = 0, pages = CreatureGallery::PageCount(); page < pages; ++page) {
    // Files and captions count from 1 while scenes count from 0: creatures-1.png shows the scene
    // CreatureGallery0.
    const std::string n = std::to_string(page + 1);
    engine::Process::Current().scenes().LoadScene(CreatureGallery::kScene + std::to_string(page));
    shooter_.Advance(0.2f);
    shooter_.Take("creatures-" + n + ".png", "Creatures, page " + n, "Creatures");
  }
}

}  // namespace screens
